#pragma once
// The professions word list (PROFISSOES.TXT of the file-server folder)
// offered while a profession is typed.
#include <initializer_list>

class TQZ_TextEdit;

// Each edit offers the list; without the file-server folder mapped here the
// professions are typed without it.
void OfereceProfissoes(std::initializer_list<TQZ_TextEdit*> p_Edits);
