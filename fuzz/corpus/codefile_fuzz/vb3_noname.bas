DefInt A-Z
Sub Main ()
    x = 1
End Sub
