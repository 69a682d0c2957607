#pragma once
// The template language: a variable written in six marker forms, each form
// receiving its own rendering of the value by the value's type.
#include <QString>

#include <array>

enum class TFormaMarcador { Angulo, Cerquilha, Mais, Exclamacao, Arroba, Parenteses };

// The forms in the order they are filled: angle, hash, plus, bang, at, bracket.
constexpr std::array<TFormaMarcador, 6> FormasMarcador = {TFormaMarcador::Angulo,     TFormaMarcador::Cerquilha,
                                                           TFormaMarcador::Mais,       TFormaMarcador::Exclamacao,
                                                           TFormaMarcador::Arroba,     TFormaMarcador::Parenteses};

// "<NOME>", "#NOME#", "+NOME+", "!NOME!", "@NOME@", "(NOME)".
QString Marcador(TFormaMarcador p_Forma, const QString& p_Variavel);
// The marker a long text chains its pieces through: "#OBSAUXDXR#".
QString MarcadorAuxiliar(TFormaMarcador p_Forma, const QString& p_Variavel);

// The six renderings of a value, indexed by form. The type is one of
// "TEXTO", "DATA", "HORA", "HORAH", "NÚMERO"; any other, an empty value and
// an empty date give the default in every form. A date, hour or number that
// cannot be read raises EConversao.
std::array<QString, 6> RenderizacoesVariavel(const QString& p_Conteudo, const QString& p_Tipo,
                                             const QString& p_ConteudoPadraoQuandoVazio);
