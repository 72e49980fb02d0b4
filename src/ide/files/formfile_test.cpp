#include "ide/files/formfile.h"

#include "ide/files/codefile.h"

#include <gtest/gtest.h>

namespace ide {
namespace {

std::string CrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Every construct of a form file.
const char* const kEveryConstruct = R"(VERSION 4.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0"; "COMDLG32.OCX"
Begin VB.Form frmMain 
   BackColor       =   &H00C0C0C0&
   Caption         =   "Main ""Window"""
   ClientHeight    =   4410
   ClientLeft      =   1140
   ClientTop       =   1800
   ClientWidth     =   6690
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   700
      size            =   8.25
      underline       =   0   'False
      italic          =   -1  'True
      strikethrough   =   0   'False
   EndProperty
   Height          =   4815
   Icon            =   "Main.frx":0000
   Left            =   1080
   LinkTopic       =   "Form1"
   ScaleHeight     =   4410
   ScaleWidth      =   6690
   Top             =   1455
   Width           =   6810
   Begin MSComDlg.CommonDialog dlgOpen 
      Left            =   5880
      Top             =   120
      _Version        =   65536
      _ExtentX        =   847
      _ExtentY        =   847
      _StockProps     =   0
   End
   Begin VB.Frame fraOuter 
      Caption         =   "Outer"
      Height          =   2535
      Left            =   120
      TabIndex        =   2
      Top             =   120
      Width           =   3615
      Begin VB.Frame fraInner 
         Caption         =   "Inner"
         Height          =   1335
         Left            =   120
         TabIndex        =   3
         Top             =   360
         Width           =   3255
         Begin VB.OptionButton optChoice 
            Caption         =   "One"
            Height          =   255
            Index           =   0
            Left            =   120
            TabIndex        =   4
            Top             =   240
            Value           =   -1  'True
            Width           =   1215
         End
         Begin VB.OptionButton optChoice 
            Caption         =   "Two"
            Height          =   255
            Index           =   1
            Left            =   120
            TabIndex        =   5
            Top             =   600
            Width           =   1215
         End
      End
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   4920
      TabIndex        =   0
      Top             =   3840
      Width           =   1575
   End
   Begin VB.TextBox txtName 
      Height          =   285
      Left            =   120
      MaxLength       =   30
      TabIndex        =   1
      Text            =   "Ann"
      Top             =   3840
      Width           =   2655
   End
   Begin VB.Image imgLogo 
      Height          =   480
      Left            =   3960
      Picture         =   "Main.frx":02FA
      Top             =   360
      Width           =   480
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileSep 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit
Dim mCount As Integer

' Says hello.
Private Sub cmdOK_Click()
    MsgBox "Hello " & txtName.Text
End Sub

Private Sub optChoice_Click(Index As Integer)
    mCount = Index
End Sub
)";

TEST(FormFile, UnchangedRoundTripGivesTheSameBytes) {
    std::string bytes = CrLf(kEveryConstruct);
    std::vector<std::string> messages;
    auto form = ReadFormFile(bytes, "C:\\P\\Main.frm", messages);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(form->incomplete);
    EXPECT_EQ(form->name, "frmMain");
    EXPECT_EQ(form->design->frxFileName, "Main.frx");
    EXPECT_EQ(WriteFormFile(*form), bytes);
}

} // namespace
} // namespace ide
