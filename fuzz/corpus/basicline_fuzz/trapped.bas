Public Function Lies(ByVal n As Integer) As String
    On Error GoTo ErrH_Lies
    Lies = "x"
    Exit Function
ErrH_Lies:
    ErrHandler "Lies"
    Resume Next
End Function
