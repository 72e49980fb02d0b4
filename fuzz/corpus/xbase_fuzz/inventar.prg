*****************************************************************************
* INVENTAR.PRG   Control de inventario y bodegas
* Clipper 5.2e  -  Compilar: CLIPPER INVENTAR /M /N /W /ES2
* Sistemas Andinos S.A.  -  Versión 3.4, revisada 02/11/1996
*****************************************************************************
#include "inkey.ch"
#include "box.ch"

#define ESTE_ANIO  YEAR(DATE())

STATIC aBodegas := {}
STATIC cEmpresa := "SISTEMAS ANDINOS S.A."

PROCEDURE Inventar
   LOCAL nOpcion := 1, cPantalla := SAVESCREEN(0, 0, 24, 79)
   LOCAL aOpciones := { ;
      "A. Artículos", ;
      "B. Bodegas", ;
      "C. Proveedores", ;
      "D. Familias", ;
      "E. Unidades", ;
      "F. Listas de precios", ;
      "G. Compras", ;
      "H. Ventas", ;
      "I. Ajustes de inventario", ;
      "J. Clientes", ;
      "K. Vendedores", ;
      "L. Traspasos entre bodegas" }
   SET DATE BRITISH
   SET DELETED ON
   SET SCOREBOARD OFF
   SET WRAP ON
   USE ARTICULO INDEX ARTICU1 ALIAS AR NEW
   USE BODEGA INDEX BODEGA1 ALIAS BO NEW
   USE PROVEED INDEX PROVEE1 ALIAS PR NEW
   USE FAMILIA INDEX FAMILI1 ALIAS FA NEW
   USE UNIDAD INDEX UNIDAD1 ALIAS UN NEW
   USE PRECIOS INDEX PRECIO1 ALIAS PE NEW
   USE COMPRAS INDEX COMPRA1 ALIAS CO NEW
   USE VENTAS INDEX VENTAS1 ALIAS VE NEW
   USE AJUSTES INDEX AJUSTE1 ALIAS AJ NEW
   USE CLIENTE INDEX CLIENT1 ALIAS CL NEW
   USE VENDEDOR INDEX VENDED1 ALIAS VD NEW
   USE TRASPASO INDEX TRASPA1 ALIAS TR NEW
   DO WHILE nOpcion != 0
      CLEAR
      @ 0, 0 SAY PADC(cEmpresa, 80)
      @ 1, 0 SAY PADC("Control de inventario - " + STR(ESTE_ANIO, 4), 80)
      DISPBOX(3, 20, 5 + LEN(aOpciones), 60, B_SINGLE)
      nOpcion := ACHOICE(4, 21, 4 + LEN(aOpciones), 59, aOpciones, , , nOpcion)
      DO CASE
      CASE nOpcion == 1
         MenuArticulo()
      CASE nOpcion == 2
         MenuBodega()
      CASE nOpcion == 3
         MenuProveed()
      CASE nOpcion == 4
         MenuFamilia()
      CASE nOpcion == 5
         MenuUnidad()
      CASE nOpcion == 6
         MenuPrecios()
      CASE nOpcion == 7
         MenuCompras()
      CASE nOpcion == 8
         MenuVentas()
      CASE nOpcion == 9
         MenuAjustes()
      CASE nOpcion == 10
         MenuCliente()
      CASE nOpcion == 11
         MenuVendedor()
      CASE nOpcion == 12
         MenuTraspaso()
      OTHERWISE
         nOpcion := 0
      ENDCASE
   ENDDO
   CLOSE DATABASES
   RESTSCREEN(0, 0, 24, 79, cPantalla)
RETURN

*-----------------------------------------------------------------------------
* MenuArticulo: mantención de artículos
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuArticulo()
   LOCAL nTecla := 0, lFin := .F.
   SELECT AR
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraArticulo()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaArticulo(.T.)
      CASE nTecla == K_F3
         EditaArticulo(.F.)
      CASE nTecla == K_F4
         ListaArticulo()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de artículos?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraArticulo()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Código", 15) + ": " + AR->CODIGO
   @ nLin++, 5 SAY PADR("Descripción", 15) + ": " + AR->DESCRIP
   @ nLin++, 5 SAY PADR("Familia", 15) + ": " + AR->FAMILIA
   @ nLin++, 5 SAY PADR("Stock", 15) + ": " + STR(AR->STOCK, 10)
   @ nLin++, 5 SAY PADR("Costo", 15) + ": " + STR(AR->COSTO, 12)
RETURN

STATIC PROCEDURE EditaArticulo(lNuevo)
   LOCAL cCodigo := IF(lNuevo, SPACE(8), AR->CODIGO), cDescrip := IF(lNuevo, SPACE(30), AR->DESCRIP), ;
         cFamilia := IF(lNuevo, SPACE(4), AR->FAMILIA), nStock := IF(lNuevo, 0, AR->STOCK), nCosto := IF(lNuevo, 0, AR->COSTO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Código:" GET cCodigo PICTURE "@!" ;
           VALID !EMPTY(cCodigo) .AND. (lNuevo .OR. cCodigo == AR->CODIGO)
   @ 9, 5 SAY "Descripción:" GET cDescrip PICTURE "@!"
   @ 10, 5 SAY "Familia:" GET cFamilia PICTURE "@!"
   @ 11, 5 SAY "Stock:" GET nStock PICTURE "9999999"
   @ 12, 5 SAY "Costo:" GET nCosto PICTURE "999999999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cCodigo
      IF FOUND()
         Alerta("Ya existe: " + TRIM(AR->DESCRIP))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE CODIGO WITH cCodigo, DESCRIP WITH cDescrip, ;
           FAMILIA WITH cFamilia, STOCK WITH nStock, COSTO WITH nCosto
   COMMIT
RETURN

STATIC PROCEDURE ListaArticulo()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de artículos   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY AR->CODIGO + " " + AR->DESCRIP
      @ nLineas, 45 SAY AR->FAMILIA
      nSuma := nSuma + AR->STOCK
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de stock: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuBodega: mantención de bodegas
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuBodega()
   LOCAL nTecla := 0, lFin := .F.
   SELECT BO
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraBodega()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaBodega(.T.)
      CASE nTecla == K_F3
         EditaBodega(.F.)
      CASE nTecla == K_F4
         ListaBodega()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de bodegas?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraBodega()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Código", 15) + ": " + BO->CODIGO
   @ nLin++, 5 SAY PADR("Nombre", 15) + ": " + BO->NOMBRE
   @ nLin++, 5 SAY PADR("Dirección", 15) + ": " + BO->DIRECCION
   @ nLin++, 5 SAY PADR("Encargado", 15) + ": " + BO->ENCARGADO
RETURN

STATIC PROCEDURE EditaBodega(lNuevo)
   LOCAL cCodigo := IF(lNuevo, SPACE(3), BO->CODIGO), cNombre := IF(lNuevo, SPACE(25), BO->NOMBRE), ;
         cDireccion := IF(lNuevo, SPACE(35), BO->DIRECCION), cEncargado := IF(lNuevo, SPACE(25), BO->ENCARGADO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Código:" GET cCodigo PICTURE "@!" ;
           VALID !EMPTY(cCodigo) .AND. (lNuevo .OR. cCodigo == BO->CODIGO)
   @ 9, 5 SAY "Nombre:" GET cNombre PICTURE "@!"
   @ 10, 5 SAY "Dirección:" GET cDireccion PICTURE "@!"
   @ 11, 5 SAY "Encargado:" GET cEncargado PICTURE "@!"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cCodigo
      IF FOUND()
         Alerta("Ya existe: " + TRIM(BO->NOMBRE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE CODIGO WITH cCodigo, NOMBRE WITH cNombre, ;
           DIRECCION WITH cDireccion, ENCARGADO WITH cEncargado
   COMMIT
RETURN

STATIC PROCEDURE ListaBodega()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de bodegas   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY BO->CODIGO + " " + BO->NOMBRE
      @ nLineas, 45 SAY BO->DIRECCION
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuProveed: mantención de proveedores
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuProveed()
   LOCAL nTecla := 0, lFin := .F.
   SELECT PR
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraProveed()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaProveed(.T.)
      CASE nTecla == K_F3
         EditaProveed(.F.)
      CASE nTecla == K_F4
         ListaProveed()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de proveedores?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraProveed()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("R.U.T.", 15) + ": " + PR->RUT
   @ nLin++, 5 SAY PADR("Razón social", 15) + ": " + PR->RAZON
   @ nLin++, 5 SAY PADR("Teléfono", 15) + ": " + PR->FONO
   @ nLin++, 5 SAY PADR("Plazo (días)", 15) + ": " + STR(PR->PLAZO, 3)
RETURN

STATIC PROCEDURE EditaProveed(lNuevo)
   LOCAL cRut := IF(lNuevo, SPACE(12), PR->RUT), cRazon := IF(lNuevo, SPACE(35), PR->RAZON), ;
         cFono := IF(lNuevo, SPACE(12), PR->FONO), nPlazo := IF(lNuevo, 0, PR->PLAZO)
   LOCAL GetList := {}
   @ 8, 5 SAY "R.U.T.:" GET cRut PICTURE "@!" ;
           VALID !EMPTY(cRut) .AND. (lNuevo .OR. cRut == PR->RUT)
   @ 9, 5 SAY "Razón social:" GET cRazon PICTURE "@!"
   @ 10, 5 SAY "Teléfono:" GET cFono PICTURE "@!"
   @ 11, 5 SAY "Plazo (días):" GET nPlazo PICTURE ""
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cRut
      IF FOUND()
         Alerta("Ya existe: " + TRIM(PR->RAZON))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE RUT WITH cRut, RAZON WITH cRazon, ;
           FONO WITH cFono, PLAZO WITH nPlazo
   COMMIT
RETURN

STATIC PROCEDURE ListaProveed()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de proveedores   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY PR->RUT + " " + PR->RAZON
      @ nLineas, 45 SAY PR->FONO
      nSuma := nSuma + PR->PLAZO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de plazo: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuFamilia: mantención de familias
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuFamilia()
   LOCAL nTecla := 0, lFin := .F.
   SELECT FA
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraFamilia()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaFamilia(.T.)
      CASE nTecla == K_F3
         EditaFamilia(.F.)
      CASE nTecla == K_F4
         ListaFamilia()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de familias?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraFamilia()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Código", 15) + ": " + FA->CODIGO
   @ nLin++, 5 SAY PADR("Nombre", 15) + ": " + FA->NOMBRE
   @ nLin++, 5 SAY PADR("Margen %", 15) + ": " + STR(FA->MARGEN, 6)
RETURN

STATIC PROCEDURE EditaFamilia(lNuevo)
   LOCAL cCodigo := IF(lNuevo, SPACE(4), FA->CODIGO), cNombre := IF(lNuevo, SPACE(25), FA->NOMBRE), ;
         nMargen := IF(lNuevo, 0, FA->MARGEN)
   LOCAL GetList := {}
   @ 8, 5 SAY "Código:" GET cCodigo PICTURE "@!" ;
           VALID !EMPTY(cCodigo) .AND. (lNuevo .OR. cCodigo == FA->CODIGO)
   @ 9, 5 SAY "Nombre:" GET cNombre PICTURE "@!"
   @ 10, 5 SAY "Margen %:" GET nMargen PICTURE "999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cCodigo
      IF FOUND()
         Alerta("Ya existe: " + TRIM(FA->NOMBRE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE CODIGO WITH cCodigo, NOMBRE WITH cNombre, ;
           MARGEN WITH nMargen
   COMMIT
RETURN

STATIC PROCEDURE ListaFamilia()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de familias   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY FA->CODIGO + " " + FA->NOMBRE
      @ nLineas, 45 SAY STR(FA->MARGEN, 6)
      nSuma := nSuma + FA->MARGEN
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de margen: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuUnidad: mantención de unidades
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuUnidad()
   LOCAL nTecla := 0, lFin := .F.
   SELECT UN
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraUnidad()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaUnidad(.T.)
      CASE nTecla == K_F3
         EditaUnidad(.F.)
      CASE nTecla == K_F4
         ListaUnidad()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de unidades?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraUnidad()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Código", 15) + ": " + UN->CODIGO
   @ nLin++, 5 SAY PADR("Nombre", 15) + ": " + UN->NOMBRE
   @ nLin++, 5 SAY PADR("Factor", 15) + ": " + STR(UN->FACTOR, 8)
RETURN

STATIC PROCEDURE EditaUnidad(lNuevo)
   LOCAL cCodigo := IF(lNuevo, SPACE(3), UN->CODIGO), cNombre := IF(lNuevo, SPACE(15), UN->NOMBRE), ;
         nFactor := IF(lNuevo, 0, UN->FACTOR)
   LOCAL GetList := {}
   @ 8, 5 SAY "Código:" GET cCodigo PICTURE "@!" ;
           VALID !EMPTY(cCodigo) .AND. (lNuevo .OR. cCodigo == UN->CODIGO)
   @ 9, 5 SAY "Nombre:" GET cNombre PICTURE "@!"
   @ 10, 5 SAY "Factor:" GET nFactor PICTURE "99999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cCodigo
      IF FOUND()
         Alerta("Ya existe: " + TRIM(UN->NOMBRE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE CODIGO WITH cCodigo, NOMBRE WITH cNombre, ;
           FACTOR WITH nFactor
   COMMIT
RETURN

STATIC PROCEDURE ListaUnidad()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de unidades   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY UN->CODIGO + " " + UN->NOMBRE
      @ nLineas, 45 SAY STR(UN->FACTOR, 8)
      nSuma := nSuma + UN->FACTOR
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de factor: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuPrecios: mantención de listas de precios
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuPrecios()
   LOCAL nTecla := 0, lFin := .F.
   SELECT PE
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraPrecios()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaPrecios(.T.)
      CASE nTecla == K_F3
         EditaPrecios(.F.)
      CASE nTecla == K_F4
         ListaPrecios()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de listas de precios?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraPrecios()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Lista", 15) + ": " + PE->LISTA
   @ nLin++, 5 SAY PADR("Artículo", 15) + ": " + PE->ARTICULO
   @ nLin++, 5 SAY PADR("Precio", 15) + ": " + STR(PE->PRECIO, 12)
   @ nLin++, 5 SAY PADR("Vigente desde", 15) + ": " + DTOC(PE->DESDE)
RETURN

STATIC PROCEDURE EditaPrecios(lNuevo)
   LOCAL cLista := IF(lNuevo, SPACE(2), PE->LISTA), cArticulo := IF(lNuevo, SPACE(8), PE->ARTICULO), ;
         nPrecio := IF(lNuevo, 0, PE->PRECIO), dDesde := IF(lNuevo, CTOD(""), PE->DESDE)
   LOCAL GetList := {}
   @ 8, 5 SAY "Lista:" GET cLista PICTURE "@!" ;
           VALID !EMPTY(cLista) .AND. (lNuevo .OR. cLista == PE->LISTA)
   @ 9, 5 SAY "Artículo:" GET cArticulo PICTURE "@!"
   @ 10, 5 SAY "Precio:" GET nPrecio PICTURE "999999999"
   @ 11, 5 SAY "Vigente desde:" GET dDesde PICTURE "@D"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cLista
      IF FOUND()
         Alerta("Ya existe: " + TRIM(PE->ARTICULO))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE LISTA WITH cLista, ARTICULO WITH cArticulo, ;
           PRECIO WITH nPrecio, DESDE WITH dDesde
   COMMIT
RETURN

STATIC PROCEDURE ListaPrecios()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de listas de precios   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY PE->LISTA + " " + PE->ARTICULO
      @ nLineas, 45 SAY STR(PE->PRECIO, 12)
      nSuma := nSuma + PE->PRECIO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de precio: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuCompras: mantención de compras
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuCompras()
   LOCAL nTecla := 0, lFin := .F.
   SELECT CO
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraCompras()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaCompras(.T.)
      CASE nTecla == K_F3
         EditaCompras(.F.)
      CASE nTecla == K_F4
         ListaCompras()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de compras?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraCompras()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Número", 15) + ": " + STR(CO->NUMERO, 8)
   @ nLin++, 5 SAY PADR("Proveedor", 15) + ": " + CO->PROVEED
   @ nLin++, 5 SAY PADR("Fecha", 15) + ": " + DTOC(CO->FECHA)
   @ nLin++, 5 SAY PADR("Neto", 15) + ": " + STR(CO->NETO, 12)
RETURN

STATIC PROCEDURE EditaCompras(lNuevo)
   LOCAL nNumero := IF(lNuevo, 0, CO->NUMERO), cProveed := IF(lNuevo, SPACE(12), CO->PROVEED), ;
         dFecha := IF(lNuevo, CTOD(""), CO->FECHA), nNeto := IF(lNuevo, 0, CO->NETO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Número:" GET nNumero PICTURE "99999" ;
           VALID !EMPTY(nNumero) .AND. (lNuevo .OR. nNumero == CO->NUMERO)
   @ 9, 5 SAY "Proveedor:" GET cProveed PICTURE "@!"
   @ 10, 5 SAY "Fecha:" GET dFecha PICTURE "@D"
   @ 11, 5 SAY "Neto:" GET nNeto PICTURE "999999999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK nNumero
      IF FOUND()
         Alerta("Ya existe: " + TRIM(CO->PROVEED))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE NUMERO WITH nNumero, PROVEED WITH cProveed, ;
           FECHA WITH dFecha, NETO WITH nNeto
   COMMIT
RETURN

STATIC PROCEDURE ListaCompras()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de compras   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY STR(CO->NUMERO, 8) + " " + CO->PROVEED
      @ nLineas, 45 SAY DTOC(CO->FECHA)
      nSuma := nSuma + CO->NUMERO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de numero: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuVentas: mantención de ventas
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuVentas()
   LOCAL nTecla := 0, lFin := .F.
   SELECT VE
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraVentas()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaVentas(.T.)
      CASE nTecla == K_F3
         EditaVentas(.F.)
      CASE nTecla == K_F4
         ListaVentas()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de ventas?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraVentas()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Número", 15) + ": " + STR(VE->NUMERO, 8)
   @ nLin++, 5 SAY PADR("Cliente", 15) + ": " + VE->CLIENTE
   @ nLin++, 5 SAY PADR("Fecha", 15) + ": " + DTOC(VE->FECHA)
   @ nLin++, 5 SAY PADR("Neto", 15) + ": " + STR(VE->NETO, 12)
RETURN

STATIC PROCEDURE EditaVentas(lNuevo)
   LOCAL nNumero := IF(lNuevo, 0, VE->NUMERO), cCliente := IF(lNuevo, SPACE(12), VE->CLIENTE), ;
         dFecha := IF(lNuevo, CTOD(""), VE->FECHA), nNeto := IF(lNuevo, 0, VE->NETO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Número:" GET nNumero PICTURE "99999" ;
           VALID !EMPTY(nNumero) .AND. (lNuevo .OR. nNumero == VE->NUMERO)
   @ 9, 5 SAY "Cliente:" GET cCliente PICTURE "@!"
   @ 10, 5 SAY "Fecha:" GET dFecha PICTURE "@D"
   @ 11, 5 SAY "Neto:" GET nNeto PICTURE "999999999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK nNumero
      IF FOUND()
         Alerta("Ya existe: " + TRIM(VE->CLIENTE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE NUMERO WITH nNumero, CLIENTE WITH cCliente, ;
           FECHA WITH dFecha, NETO WITH nNeto
   COMMIT
RETURN

STATIC PROCEDURE ListaVentas()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de ventas   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY STR(VE->NUMERO, 8) + " " + VE->CLIENTE
      @ nLineas, 45 SAY DTOC(VE->FECHA)
      nSuma := nSuma + VE->NUMERO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de numero: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuAjustes: mantención de ajustes de inventario
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuAjustes()
   LOCAL nTecla := 0, lFin := .F.
   SELECT AJ
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraAjustes()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaAjustes(.T.)
      CASE nTecla == K_F3
         EditaAjustes(.F.)
      CASE nTecla == K_F4
         ListaAjustes()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de ajustes de inventario?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraAjustes()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Número", 15) + ": " + STR(AJ->NUMERO, 8)
   @ nLin++, 5 SAY PADR("Artículo", 15) + ": " + AJ->ARTICULO
   @ nLin++, 5 SAY PADR("Cantidad", 15) + ": " + STR(AJ->CANTIDAD, 10)
   @ nLin++, 5 SAY PADR("Motivo", 15) + ": " + AJ->MOTIVO
RETURN

STATIC PROCEDURE EditaAjustes(lNuevo)
   LOCAL nNumero := IF(lNuevo, 0, AJ->NUMERO), cArticulo := IF(lNuevo, SPACE(8), AJ->ARTICULO), ;
         nCantidad := IF(lNuevo, 0, AJ->CANTIDAD), cMotivo := IF(lNuevo, SPACE(30), AJ->MOTIVO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Número:" GET nNumero PICTURE "99999" ;
           VALID !EMPTY(nNumero) .AND. (lNuevo .OR. nNumero == AJ->NUMERO)
   @ 9, 5 SAY "Artículo:" GET cArticulo PICTURE "@!"
   @ 10, 5 SAY "Cantidad:" GET nCantidad PICTURE "9999999"
   @ 11, 5 SAY "Motivo:" GET cMotivo PICTURE "@!"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK nNumero
      IF FOUND()
         Alerta("Ya existe: " + TRIM(AJ->ARTICULO))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE NUMERO WITH nNumero, ARTICULO WITH cArticulo, ;
           CANTIDAD WITH nCantidad, MOTIVO WITH cMotivo
   COMMIT
RETURN

STATIC PROCEDURE ListaAjustes()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de ajustes de inventario   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY STR(AJ->NUMERO, 8) + " " + AJ->ARTICULO
      @ nLineas, 45 SAY STR(AJ->CANTIDAD, 10)
      nSuma := nSuma + AJ->NUMERO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de numero: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuCliente: mantención de clientes
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuCliente()
   LOCAL nTecla := 0, lFin := .F.
   SELECT CL
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraCliente()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaCliente(.T.)
      CASE nTecla == K_F3
         EditaCliente(.F.)
      CASE nTecla == K_F4
         ListaCliente()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de clientes?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraCliente()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("R.U.T.", 15) + ": " + CL->RUT
   @ nLin++, 5 SAY PADR("Nombre", 15) + ": " + CL->NOMBRE
   @ nLin++, 5 SAY PADR("Cupo $", 15) + ": " + STR(CL->CUPO, 12)
   @ nLin++, 5 SAY PADR("Última compra", 15) + ": " + DTOC(CL->ULTIMA)
RETURN

STATIC PROCEDURE EditaCliente(lNuevo)
   LOCAL cRut := IF(lNuevo, SPACE(12), CL->RUT), cNombre := IF(lNuevo, SPACE(35), CL->NOMBRE), ;
         nCupo := IF(lNuevo, 0, CL->CUPO), dUltima := IF(lNuevo, CTOD(""), CL->ULTIMA)
   LOCAL GetList := {}
   @ 8, 5 SAY "R.U.T.:" GET cRut PICTURE "@!" ;
           VALID !EMPTY(cRut) .AND. (lNuevo .OR. cRut == CL->RUT)
   @ 9, 5 SAY "Nombre:" GET cNombre PICTURE "@!"
   @ 10, 5 SAY "Cupo $:" GET nCupo PICTURE "999999999"
   @ 11, 5 SAY "Última compra:" GET dUltima PICTURE "@D"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cRut
      IF FOUND()
         Alerta("Ya existe: " + TRIM(CL->NOMBRE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE RUT WITH cRut, NOMBRE WITH cNombre, ;
           CUPO WITH nCupo, ULTIMA WITH dUltima
   COMMIT
RETURN

STATIC PROCEDURE ListaCliente()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de clientes   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY CL->RUT + " " + CL->NOMBRE
      @ nLineas, 45 SAY STR(CL->CUPO, 12)
      nSuma := nSuma + CL->CUPO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de cupo: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuVendedor: mantención de vendedores
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuVendedor()
   LOCAL nTecla := 0, lFin := .F.
   SELECT VD
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraVendedor()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaVendedor(.T.)
      CASE nTecla == K_F3
         EditaVendedor(.F.)
      CASE nTecla == K_F4
         ListaVendedor()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de vendedores?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraVendedor()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Código", 15) + ": " + VD->CODIGO
   @ nLin++, 5 SAY PADR("Nombre", 15) + ": " + VD->NOMBRE
   @ nLin++, 5 SAY PADR("Comisión %", 15) + ": " + STR(VD->COMISION, 5)
   @ nLin++, 5 SAY PADR("Ingreso", 15) + ": " + DTOC(VD->INGRESO)
RETURN

STATIC PROCEDURE EditaVendedor(lNuevo)
   LOCAL cCodigo := IF(lNuevo, SPACE(3), VD->CODIGO), cNombre := IF(lNuevo, SPACE(25), VD->NOMBRE), ;
         nComision := IF(lNuevo, 0, VD->COMISION), dIngreso := IF(lNuevo, CTOD(""), VD->INGRESO)
   LOCAL GetList := {}
   @ 8, 5 SAY "Código:" GET cCodigo PICTURE "@!" ;
           VALID !EMPTY(cCodigo) .AND. (lNuevo .OR. cCodigo == VD->CODIGO)
   @ 9, 5 SAY "Nombre:" GET cNombre PICTURE "@!"
   @ 10, 5 SAY "Comisión %:" GET nComision PICTURE "99"
   @ 11, 5 SAY "Ingreso:" GET dIngreso PICTURE "@D"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK cCodigo
      IF FOUND()
         Alerta("Ya existe: " + TRIM(VD->NOMBRE))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE CODIGO WITH cCodigo, NOMBRE WITH cNombre, ;
           COMISION WITH nComision, INGRESO WITH dIngreso
   COMMIT
RETURN

STATIC PROCEDURE ListaVendedor()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de vendedores   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY VD->CODIGO + " " + VD->NOMBRE
      @ nLineas, 45 SAY STR(VD->COMISION, 5)
      nSuma := nSuma + VD->COMISION
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de comision: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* MenuTraspaso: mantención de traspasos entre bodegas
*-----------------------------------------------------------------------------
STATIC PROCEDURE MenuTraspaso()
   LOCAL nTecla := 0, lFin := .F.
   SELECT TR
   GO TOP
   DO WHILE !lFin
      @ 22, 0 SAY "[F2] Agregar  [F3] Modificar  [F4] Listar  [Del] Borrar  [Esc] Salir"
      MuestraTraspaso()
      nTecla := INKEY(0)
      DO CASE
      CASE nTecla == K_ESC
         lFin := .T.
      CASE nTecla == K_F2
         EditaTraspaso(.T.)
      CASE nTecla == K_F3
         EditaTraspaso(.F.)
      CASE nTecla == K_F4
         ListaTraspaso()
      CASE nTecla == K_DEL
         IF Confirma("¿Borra este registro de traspasos entre bodegas?")
            DELETE
            SKIP
            IF EOF()
               GO BOTTOM
            ENDIF
         ENDIF
      CASE nTecla == K_DOWN
         SKIP ; IF EOF() ; GO BOTTOM ; ENDIF
      CASE nTecla == K_UP
         SKIP -1
      CASE nTecla == K_PGDN
         SKIP 10
      CASE nTecla == K_PGUP
         SKIP -10
      ENDCASE
   ENDDO
RETURN

STATIC PROCEDURE MuestraTraspaso()
   LOCAL nLin := 4
   @ nLin++, 5 SAY PADR("Número", 15) + ": " + STR(TR->NUMERO, 8)
   @ nLin++, 5 SAY PADR("Bodega origen", 15) + ": " + TR->ORIGEN
   @ nLin++, 5 SAY PADR("Bodega destino", 15) + ": " + TR->DESTINO
   @ nLin++, 5 SAY PADR("Cantidad", 15) + ": " + STR(TR->CANTIDAD, 10)
RETURN

STATIC PROCEDURE EditaTraspaso(lNuevo)
   LOCAL nNumero := IF(lNuevo, 0, TR->NUMERO), cOrigen := IF(lNuevo, SPACE(3), TR->ORIGEN), ;
         cDestino := IF(lNuevo, SPACE(3), TR->DESTINO), nCantidad := IF(lNuevo, 0, TR->CANTIDAD)
   LOCAL GetList := {}
   @ 8, 5 SAY "Número:" GET nNumero PICTURE "99999" ;
           VALID !EMPTY(nNumero) .AND. (lNuevo .OR. nNumero == TR->NUMERO)
   @ 9, 5 SAY "Bodega origen:" GET cOrigen PICTURE "@!"
   @ 10, 5 SAY "Bodega destino:" GET cDestino PICTURE "@!"
   @ 11, 5 SAY "Cantidad:" GET nCantidad PICTURE "9999999"
   READ
   IF LASTKEY() == K_ESC
      RETURN
   ENDIF
   IF lNuevo
      SEEK nNumero
      IF FOUND()
         Alerta("Ya existe: " + TRIM(TR->ORIGEN))
         RETURN
      ENDIF
      APPEND BLANK
   ENDIF
   REPLACE NUMERO WITH nNumero, ORIGEN WITH cOrigen, ;
           DESTINO WITH cDestino, CANTIDAD WITH nCantidad
   COMMIT
RETURN

STATIC PROCEDURE ListaTraspaso()
   LOCAL nHoja := 0, nLineas := 99, nRegs := 0, nSuma := 0
   SET DEVICE TO PRINTER
   SET PRINTER TO LPT1
   GO TOP
   DO WHILE !EOF()
      IF nLineas > 58
         IF nHoja > 0
            EJECT
         ENDIF
         nHoja++ ; nLineas := 6
         SETPRC(0, 0)
         TEXT
                          SISTEMAS ANDINOS S.A.
                   Listado de traspasos entre bodegas   (uso interno)
   ---------------------------------------------------------------------
         ENDTEXT
         @ 3, 60 SAY "Hoja: " + LTRIM(STR(nHoja))
      ENDIF
      IF DELETED()
         SKIP
         LOOP
      ENDIF
      @ nLineas, 0 SAY STR(TR->NUMERO, 8) + " " + TR->ORIGEN
      @ nLineas, 45 SAY TR->DESTINO
      nSuma := nSuma + TR->NUMERO
      nLineas++ ; nRegs++
      SKIP
   ENDDO
   @ nLineas + 1, 0 SAY "Total de registros: " + LTRIM(STR(nRegs))
   @ nLineas + 2, 0 SAY "Suma de numero: " + TRANSFORM(nSuma, "@E 999,999,999")
   EJECT
   SET PRINTER TO
   SET DEVICE TO SCREEN
RETURN

*-----------------------------------------------------------------------------
* Rutinas de uso general
*-----------------------------------------------------------------------------
FUNCTION Confirma(cPregunta)
   LOCAL cResp := "N", cPant := SAVESCREEN(20, 0, 21, 79)
   @ 20, 5 SAY cPregunta + " (S/N) " GET cResp PICTURE "!" VALID cResp $ "SN"
   READ
   RESTSCREEN(20, 0, 21, 79, cPant)
RETURN cResp == "S" .AND. LASTKEY() != K_ESC

FUNCTION Alerta(cMensaje)
   TONE(440, 3) ; TONE(220, 3)
   ALERT(cMensaje, { "Aceptar" })
RETURN NIL

FUNCTION StockDisponible(cArticulo, cBodega)
   LOCAL nStock := 0, nArea := SELECT()
   SELECT MOVIMIEN
   SEEK cBodega + cArticulo
   DO WHILE !EOF() .AND. MOVIMIEN->BODEGA + MOVIMIEN->ARTICULO == cBodega + cArticulo
      IF MOVIMIEN->TIPO $ "EA"     && entradas y ajustes positivos
         nStock := nStock + MOVIMIEN->CANTIDAD
      ELSE
         nStock := nStock - MOVIMIEN->CANTIDAD
      ENDIF
      SKIP
   ENDDO
   SELECT (nArea)
RETURN IF(nStock < 0, 0, nStock)

FUNCTION CostoPromedio(cArticulo)
   LOCAL nCosto := 0, nCantidad := 0
   SELECT CO
   GO TOP
   LOCATE FOR CO->ARTICULO == cArticulo .AND. YEAR(CO->FECHA) == ESTE_ANIO
   DO WHILE FOUND()
      nCosto := nCosto + CO->NETO
      nCantidad := nCantidad + CO->CANTIDAD
      CONTINUE
   ENDDO
   IF nCantidad == 0
      RETURN 0
   ENDIF
RETURN ROUND(nCosto / nCantidad, 2)
