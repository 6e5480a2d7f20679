// TEMPORARY
#include "ui/paginas/onderdelenpagina.h"
namespace zul {
void OnderdelenPagina::L_Onderdelen_NieuwClick() {}
void OnderdelenPagina::B_ExtraTijdstippenClick() {}
} // namespace zul
