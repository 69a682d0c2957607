/*
 * Stores the three pointers, each written by its setter and read by its getter. A getter returns
 * nullptr until its setter has run, so a caller must test the result before using it.
 */
#include "shell/cadastro/GanchosCadastro.h"

namespace {
IFonteDireitos* g_Fonte = nullptr;
IVisoresControle* g_Visores = nullptr;
IAuditoriaCadastro* g_Auditoria = nullptr;
}  // namespace

bool EmProcessamento = false;

void DefineFonteDireitos(IFonteDireitos* p_Fonte) { g_Fonte = p_Fonte; }
IFonteDireitos* FonteDireitos() { return g_Fonte; }
void DefineVisoresControle(IVisoresControle* p_Visores) { g_Visores = p_Visores; }
IVisoresControle* VisoresControle() { return g_Visores; }
void DefineAuditoriaCadastro(IAuditoriaCadastro* p_Auditoria) { g_Auditoria = p_Auditoria; }
IAuditoriaCadastro* AuditoriaCadastro() { return g_Auditoria; }
