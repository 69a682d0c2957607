#pragma once
// The annotation form of an entry, opened by its kind's class name:
// the record form hands the entry's lines (name "=" value) as the form's
// item "NOVO", a property of the form, and the form restricts its list to
// that entry's annotations. While no such form is registered nothing opens.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

struct TEspecieRegistro;

namespace AverbacaoRegistro {
// The item "NOVO" of the form's string holder "JvMultiStringHolder_Acao".
inline constexpr const char* PROP_NOVO = "JvMultiStringHolder_Acao_NOVO";
// The Livro E's annotation form, whose entry has no kind description here.
inline const QString CLASSE_LIVROE = QStringLiteral("TFrmAverbaLivroE");

// The lines of an entry of that kind: its key, its registration date in the
// screen's format (dd/mm/yyyy), p_Outras (the marriage's "FORMATOLIVRO="),
// then its name.
QStringList Linhas(const TEspecieRegistro& p_Especie, int p_Chave, TDateTime p_DataRegistro, const QString& p_Nome,
                   const QStringList& p_Outras = {});
// The lines of a Livro E entry: its key, registration date, name and then
// its kind ("TIPO_REG=" the entry's TIPOREGISTRO, trimmed).
QStringList LinhasLivroE(int p_CodLivroE, TDateTime p_DataRegistro, const QString& p_Nome,
                         const QString& p_TipoRegistro);
}  // namespace AverbacaoRegistro

// Shows the annotation form of that class modally with the lines as its
// item "NOVO" (a form that is no dialog in a dialog of its own, through the
// replaceable modal routine); false, with nothing shown, when the class is
// not registered.
bool AbreAverbacaoRegistro(const QString& p_Classe, const QStringList& p_LinhasNovo);
// The annotation form of the kind with the entry's lines.
bool AbreAverbacaoRegistro(const TEspecieRegistro& p_Especie, int p_Chave, TDateTime p_DataRegistro,
                           const QString& p_Nome, const QStringList& p_Outras = {});
