* KUNDEN.PRG - Kundenliste
PROCEDURE Main
   LOCAL nKey := 255, cName := "Müller!"
   PRIVATE aList[10]
   USE KUNDEN INDEX KUNDNAME
   DO WHILE !EOF() .AND. nKey != 27
      ? "-----------", cargo
      IF LEN(TRIM(NAME)) > 0 .OR. (nKey == 13)
         QOUT("=====")
      ELSEIF nKey <> 0
         @ 10, 5 SAY "Name: " GET cName PICTURE "@!"
      ENDIF
      SKIP
   ENDDO
   nTotal += 1
RETURN

FUNCTION Summe( a, b )
RETURN a + b
