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
      Tab