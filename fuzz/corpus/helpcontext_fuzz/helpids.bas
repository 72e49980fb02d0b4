Attribute VB_Name = "HelpIDs"
Global Const IDH_Start = 10
Public Const IDH_Ende = 32767
Const IDH_X = 99999
