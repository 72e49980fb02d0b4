Attribute VB_Name = "modMain"
Option Explicit

Global gSoundOn As Integer
Global gSpeed As Integer

' Puts a form in the middle of the screen.
Sub CenterOnScreen(frm As Form)
    frm.Left = (Screen.Width - frm.Width) / 2
    frm.Top = (Screen.Height - frm.Height) / 2
End Sub

Function ReadTextFile(ByVal FileName As String) As String
    Dim f As Integer, s As String, l As String
    f = FreeFile
    Open FileName For Input As #f
    Do While Not EOF(f)
        Line Input #f, l
        s = s & l & Chr$(13) & Chr$(10)
    Loop
    Close #f
    ReadTextFile = s
End Function
