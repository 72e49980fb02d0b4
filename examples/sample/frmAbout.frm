VERSION 4.00
Begin VB.Form frmAbout 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "About Sample"
   ClientHeight    =   1815
   ClientLeft      =   2340
   ClientTop       =   1935
   ClientWidth     =   3855
   Height          =   2220
   Left            =   2280
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   1815
   ScaleWidth      =   3855
   Top             =   1590
   Width           =   3975
   Begin VB.CommandButton cmdClose 
      Cancel          =   -1  'True
      Caption         =   "Close"
      Default         =   -1  'True
      Height          =   375
      Left            =   2520
      TabIndex        =   0
      Top             =   1320
      Width           =   1215
   End
   Begin VB.Label lblTitle 
      Alignment       =   2  'Center
      Caption         =   "Sample 1.0"
      BeginProperty Font 
         name            =   "MS Sans Serif"
         charset         =   0
         weight          =   700
         size            =   12
         underline       =   0   'False
         italic          =   0   'False
         strikethrough   =   0   'False
      EndProperty
      Height          =   375
      Left            =   120
      TabIndex        =   1
      Top             =   240
      Width           =   3615
   End
   Begin VB.Label lblNote 
      Caption         =   "A small project for trying the tools."
      Height          =   255
      Left            =   120
      TabIndex        =   2
      Top             =   840
      Width           =   3615
   End
End
Attribute VB_Name = "frmAbout"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdClose_Click()
    Unload Me
End Sub
