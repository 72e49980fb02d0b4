VERSION 4.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0"; "COMDLG32.OCX"
Object = "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.0#0"; "TABCTL32.OCX"
Begin VB.Form frmKunde 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "Kunde ändern"
   ClientHeight    =   3195
   ClientLeft      =   1140
   ClientTop       =   1515
   ClientWidth     =   4680
   Icon            =   "frmKunde.frx":0000
   LinkTopic       =   "Form1"
   Begin TabDlg.SSTab tabSeiten 
      Height          =   2295
      Left            =   120
      TabIndex        =   0
      Tab             =   0
      TabsPerRow      =   2
      TabCaption(0)   =   "&Adresse"
      Tab(0).ControlCount=   2
      Tab(0).Control(0)=   "txtName(0)"
      Begin VB.TextBox txtName 
         Height          =   285
         Index           =   0
         Left            =   120
         Text            =   "Müller ""sen."" "
         Top             =   480
         Width           =   2000
      End
      Begin VB.TextBox txtName 
         Height          =   285
         Index           =   1
         Left            =   120
         Top             =   840
         Width           =   2000
      End
   End
   Begin VB.PictureBox picLogo 
      Height          =   495
      Left            =   3960
      Picture         =   "frmKunde.frx":02E6
      ScaleHeight     =   435
      ScaleWidth      =   435
   End
   Begin MSComDlg.CommonDialog dlgDatei 
      Left            =   4080
      Top             =   2640
      _Version        =   65536
      _ExtentX        =   847
      _ExtentY        =   847
      _StockProps     =   0
   End
   Begin VB.Menu mnuDatei 
      Caption         =   "&Datei"
      Begin VB.Menu mnuDateiEnde 
         Caption         =   "&Ende"
         Shortcut        =   ^Q
      End
   End
End
Attribute VB_Name = "frmKunde"
Attribute VB_Creatable = False
Option Explicit
' Begin VB.Menu in a comment, End Sub too

Private Sub txtName_Change(Index As Integer)
    If Index = 0 Then Caption = "Kunde: " & txtName(0).Text ' End If
End Sub

Private Sub mnuDateiEnde_Click()
    Unload Me
End Sub
