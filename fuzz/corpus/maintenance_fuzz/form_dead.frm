VERSION 4.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   Begin VB.CommandButton Command1 
      Caption         =   "Command1"
   End
End
Attribute VB_Name = "Form1"
Private Sub Command2_Click()
    ' Command1 stays
End Sub

Private Sub Command1_Click()
    Command2_Click
End Sub
Private Sub Form_Load()
End Sub
