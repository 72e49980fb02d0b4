VERSION 4.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0"; "COMDLG32.OCX"
Begin VB.Form frmMain 
   Caption         =   "Sample"
   ClientHeight    =   3870
   ClientLeft      =   1095
   ClientTop       =   1770
   ClientWidth     =   6120
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   700
      size            =   8.25
      underline       =   0   'False
      italic          =   0   'False
      strikethrough   =   0   'False
   EndProperty
   Height          =   4560
   Left            =   1035
   LinkTopic       =   "Form1"
   ScaleHeight     =   3870
   ScaleWidth      =   6120
   Top             =   1140
   Width           =   6240
   Begin MSComDlg.CommonDialog dlgFile 
      Left            =   5400
      Top             =   3240
      _Version        =   65536
      _ExtentX        =   847
      _ExtentY        =   847
      _StockProps     =   0
   End
   Begin VB.CommandButton cmdCount 
      Caption         =   "&Count"
      Height          =   375
      Left            =   240
      TabIndex        =   1
      Top             =   3240
      Width           =   1215
   End
   Begin VB.CommandButton cmdOptions 
      Caption         =   "&Options..."
      Height          =   375
      Left            =   1680
      TabIndex        =   2
      Top             =   3240
      Width           =   1215
   End
   Begin VB.TextBox txtNotes 
      Height          =   2295
      Left            =   240
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   0
      Top             =   720
      Width           =   4695
   End
   Begin VB.Label lblCount 
      Caption         =   "Clicks: 0"
      Height          =   255
      Left            =   240
      TabIndex        =   3
      Top             =   240
      Width           =   2655
   End
   Begin VB.Image imgLogo 
      Height          =   480
      Left            =   5280
      Picture         =   "frmMain.frx":0000
      Top             =   240
      Width           =   480
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Sample..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

Private mCounter As clsCounter

Private Sub cmdCount_Click()
    mCounter.Increment
    lblCount.Caption = "Clicks: " & mCounter.Value
End Sub

Private Sub cmdOptions_Click()
    frmOptions.Show 1
End Sub

Private Sub Form_Load()
    Set mCounter = New clsCounter
    CenterOnScreen Me
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuFileOpen_Click()
    dlgFile.Filter = "Text files (*.txt)|*.txt"
    dlgFile.Action = 1
    If dlgFile.filename <> "" Then
        txtNotes.Text = ReadTextFile(dlgFile.filename)
    End If
End Sub

Private Sub mnuHelpAbout_Click()
    frmAbout.Show 1
End Sub
