10 Print "x": GoTo 10 ' loop
ErrH_Calc: Resume Next
Rem old
#If Win16 Then
Public Static Function Calc(ByVal a%, Optional b) As Integer
    With frm: .Caption = "a:b": End With
    If a% > 0 Then b = 1 Else b = 2 ' Else in a comment
    x = "it's" & _
        " Rem not a comment"
#End If
End Function
Declare Sub Beep Lib "User" ()
Property Let Wert(v)
End Property
