VERSION 4.00
Begin VB.Form frmOptions 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "Options"
   ClientHeight    =   3135
   ClientLeft      =   2190
   ClientTop       =   2310
   ClientWidth     =   4695
   Height          =   3540
   Left            =   2130
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   3135
   ScaleWidth      =   4695
   Top             =   1965
   Width           =   4815
   Begin VB.Frame fraGeneral 
      Caption         =   "General"
      Height          =   2295
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   4455
      Begin VB.CheckBox chkSound 
         Caption         =   "Play a &sound"
         Height          =   255
         Left            =   240
         TabIndex        =   1
         Top             =   360
         Value           =   1  'Checked
         Width           =   2055
      End
      Begin VB.Frame fraSpeed 
         Caption         =   "Speed"
         Height          =   1335
         Left            =   240
         TabIndex        =   2
         Top             =   720
         Width           =   3975
         Begin VB.OptionButton optSpeed 
            Caption         =   "&Fast"
            Height          =   255
            Index           =   2
            Left            =   240
            TabIndex        =   5
            Top             =   960
            Width           =   1575
         End
         Begin VB.OptionButton optSpeed 
            Caption         =   "&Normal"
            Height          =   255
            Index           =   1
            Left            =   240
            TabIndex        =   4
            Top             =   600
            Value           =   -1  'True
            Width           =   1575
         End
         Begin VB.OptionButton optSpeed 
            Caption         =   "S&low"
            Height          =   255
            Index           =   0
            Left            =   240
            TabIndex        =   3
            Top             =   240
            Width           =   1575
         End
      End
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   2040
      TabIndex        =   6
      Top             =   2640
      Width           =   1215
   End
   Begin VB.CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   3360
      TabIndex        =   7
      Top             =   2640
      Width           =   1215
   End
End
Attribute VB_Name = "frmOptions"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdCancel_Click()
    Unload Me
End Sub

Private Sub cmdOK_Click()
    gSoundOn = (chkSound.Value = 1)
    Unload Me
End Sub

Private Sub optSpeed_Click(Index As Integer)
    gSpeed = Index
End Sub
