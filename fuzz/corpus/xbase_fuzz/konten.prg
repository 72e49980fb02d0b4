/*
 * KONTEN.PRG
 * Kontenverwaltung und Saldenliste fuer die Buchhaltung
 * (c) 1995 Brenner Datentechnik GmbH, Würzburg
 */
#include "Inkey.ch"
#include "Box.ch"

#define K_SALDO  "Saldo"

STATIC aKonten := {}
STATIC nZeile, nSpalte

INIT PROCEDURE KontenStart
   SET DATE GERMAN
   SET EPOCH TO 1950
   SET SCOREBOARD OFF
   nZeile := 3 ; nSpalte := 1
RETURN

EXIT PROCEDURE KontenEnde
   DBCLOSEALL()
   SETCOLOR("W/N")
   CLS
RETURN

FUNCTION Konten()
   LOCAL cFarbe := SETCOLOR("W+/B, N/BG")
   LOCAL nWahl  := 1
   LOCAL aMenue := { "Konto anlegen", "Konto ändern", "Saldenliste", "Ende" }

   DBUSEAREA(.T., , "KONTEN", "KO", .T.)
   KO->(DBSETINDEX("KONTONR"))
   DO WHILE nWahl != 0 .AND. nWahl != 4
      DISPBOX(2, 10, 9, 40, B_DOUBLE + " ")
      nWahl := ACHOICE(3, 11, 8, 39, aMenue)
      DO CASE
      CASE nWahl == 1
         KontoNeu()
      CASE nWahl == 2
         KontoAendern()
      CASE nWahl == 3
         Saldenliste("W*/R")   /* Druck in Farbe */
      ENDCASE
   ENDDO
   SETCOLOR(cFarbe)
RETURN NIL

STATIC FUNCTION KontoNeu()
   LOCAL cNummer := SPACE(6), cName := SPACE(30), nSoll := 0, nHaben := 0
   LOCAL GetList := {}
   @ 10, 5 SAY "Kontonummer:" GET cNummer PICTURE "999999" ;
           VALID !EMPTY(cNummer) .AND. !KO->(DBSEEK(cNummer))
   @ 11, 5 SAY "Bezeichnung:" GET cName PICTURE "@S25"
   READ
   IF LASTKEY() == K_ESC
      RETURN .F.
   ENDIF
   KO->(DBAPPEND())
   REPLACE KO->NUMMER WITH cNummer, KO->NAME WITH cName, ;
           KO->SOLL WITH nSoll, KO->HABEN WITH nHaben
   AADD(aKonten, cNummer)
RETURN .T.

STATIC FUNCTION KontoAendern()
   LOCAL cNummer := SPACE(6), nBetrag := 0, cArt := "S"
   @ 10, 5 SAY "Kontonummer:" GET cNummer
   @ 11, 5 SAY "Betrag     :" GET nBetrag PICTURE "@E 9,999,999.99"
   @ 12, 5 SAY "Soll/Haben :" GET cArt PICTURE "!" VALID cArt $ "SH"
   READ
   SELECT KO
   SEEK cNummer
   IF FOUND()
      IF cArt == "S"
         REPLACE SOLL WITH SOLL + nBetrag
      ELSE
         REPLACE HABEN WITH HABEN + nBetrag
      ENDIF
      COMMIT
   ELSE
      ALERT("Konto " + cNummer + " nicht gefunden!")
   ENDIF
RETURN .T.

STATIC PROCEDURE Saldenliste(cDruckFarbe)
   LOCAL nSumme := 0, nSaldo, i, nSeite := 1, nPos
   LOCAL aSpalten := { 1, 10, 45, 60 }
   SETCOLOR(cDruckFarbe)
   SET DEVICE TO PRINTER
   SELECT KO
   GO TOP
   nZeile := 99
   DO WHILE !EOF()
      IF nZeile > 60
         nZeile := 1 ; nSeite++
         @ nZeile, 0 SAY "Saldenliste   Seite " + LTRIM(STR(nSeite)) + ;
                         "   Stand: " + DTOC(DATE())
         nZeile++ ; nZeile++
      ENDIF
      nSaldo := KO->SOLL - KO->HABEN
      nSumme += nSaldo
      FOR i := 1 TO LEN(aSpalten)
         nPos := aSpalten[i]
         DO CASE
         CASE i == 1
            @ nZeile, nPos SAY KO->NUMMER
         CASE i == 2
            @ nZeile, nPos SAY KO->NAME
         OTHERWISE
            @ nZeile, nPos SAY IIF(i == 3, nSaldo, nSumme) PICTURE "@E 99,999,999.99"
         ENDCASE
      NEXT
      nZeile++
      SKIP
   ENDDO
   @ nZeile + 1, 0 SAY K_SALDO + " gesamt: " + TRANSFORM(nSumme, "@E 999,999,999.99")
   EJECT
   SET DEVICE TO SCREEN
RETURN

FUNCTION KontoText(cNummer)
   LOCAL cText := "", nAlt := SELECT(), cFeld
   IF KO->(DBSEEK(cNummer))
      cFeld := "KO->NAME"
      cText := TRIM(&cFeld) + " (" + cNummer + ")"
   ENDIF
   SELECT (nAlt)
RETURN cText
