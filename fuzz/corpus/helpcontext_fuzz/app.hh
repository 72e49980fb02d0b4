#define IDH_KUNDE_NEU 1001
#define IDH_KUNDE_ÄNDERN	1002
#define  IDH_LEER
