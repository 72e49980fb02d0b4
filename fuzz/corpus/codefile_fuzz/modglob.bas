Attribute VB_Name = "modGlobal"
Option Explicit
Global Const APP_NAME = "Kunden"   ' End Sub in a comment
Public gÄnderung As Boolean
Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer

Sub Main()
    Dim s As String
    s = "Sub Fake()" & _
        " End Sub"
Weiter:
    frmKunde.Show
End Sub

Private Function Summe(a As Double, b As Double) As Double
    Summe = a + b
End Function
