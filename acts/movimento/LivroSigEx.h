#pragma once
// How the court's seal system names the book of an act: the register kind's
// letter, the book number and the office's own way (a two-digit format code
// per kind, from its parameters) of writing auxiliary books and zeros.
#include <QString>

namespace LivroSigEx {

// The sign of a format code ("05" gives "-0"); empty for any other code.
QString RetornaSinal(const QString& p_CodMascara);
// The composition of a deed's or power of attorney's book ("19": N + "-" +
// letter); the bare number for any other code.
QString RetornaComposicao(const QString& p_CodMascara, const QString& p_Letra, const QString& p_NumLivro);

// The designation for a kind ("NASCIMENTO", "CASA_CIVIL", "RELIGIOSO",
// "OBITO", "NATIMORTO", "LIVROE", "ESCRITURA", "PROCURAÇÃO") with the given
// format code; any other kind gives the bare number.
QString Formata(const QString& p_Tipo, const QString& p_NumeroLivro, const QString& p_CodMascara);
// The same for the six registry kinds only: deeds and powers of attorney
// give the bare number.
QString FormataRegistro(const QString& p_Tipo, const QString& p_NumeroLivro, const QString& p_CodMascara);

// The office's format code of the kind (empty for an unknown kind).
QString MascaraDoTipo(const QString& p_Tipo);

}  // namespace LivroSigEx

// The routines under the names the record forms call, with the office's
// format codes.
QString FormataLivro_SIG_EX(const QString& p_Tipo, const QString& p_NumeroLivro);
QString RetornaSinalLivro_SIG_EX(const QString& p_CodMascara);
QString RetornaLivroEscr_Proc_SG_EX(const QString& p_CodMascara, const QString& p_Letra, const QString& p_NumLivro);
QString FormataLivroRegistro_SIG_EX(const QString& p_Tipo, const QString& p_NumeroLivro);
QString RetornaSinalLivroRegistro_SIG_EX(const QString& p_CodMascara);
QString RetornaLivroAuxiliarRegistro_SIG_EX(const QString& p_CodMascara, const QString& p_Letra,
                                            const QString& p_NumLivro);
