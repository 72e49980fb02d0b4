Private Sub cmdSpeichern_Click()
    Dim i As Integer ' If in a comment: End If
    For i = 0 To 9
        If txtName(i).Text = "" Then
            MsgBox "Name fehlt: ""End Sub"" ", vbExclamation
            Exit Sub
        ElseIf i > 5 Then
            Select Case i
                Case 6: Beep
                Case Else
            End Select
        End If
    Next i
'* Changed by Ann 12/27/1996
    Call Speichern _
        (True)
'* End Change
End Sub
