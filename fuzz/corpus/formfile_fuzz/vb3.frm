VERSION 2.00
Begin Form Form1 
   Caption         =   "Inventory"
   ClientHeight    =   4020
   Height          =   4425
   Left            =   1035
   LinkTopic       =   "Form1"
   Begin CommandButton Command1 
      Caption         =   "&OK"
      Height          =   495
      Left            =   240
      TabIndex        =   0
      Top             =   3360
      Width           =   1215
   End
   Begin SSPanel Panel3D1 
      Caption         =   "Status"
      Font3D          =   0  'None
      Height          =   375
   End
End
Sub Command1_Click ()
    End
End Sub
