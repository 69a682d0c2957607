#pragma once
// The rules of a birth's fields that every screen of a birth entry follows
// alike: the parents' marital states, twins and the number of children of
// the pregnancy, and the indigenous data switched on by its box.
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QWidget;
class TPnlPesquisa;
class TQZ_ComboSelecao;
class TQZ_DateEdit;

namespace CamposNascimento {

// "code | text" items of a parent's marital state, feminine for the mother.
QStringList EstadosCivis(bool p_Pai);

// Twins "S" give a pregnancy of two, open to change; "N" one, closed.
void GemeoMudou(TQZ_ComboSelecao& p_Gemeo, TQZ_ComboSelecao& p_TipoGravidez);
// A pregnancy of one child is no twin.
void TipoGravidezMudou(TQZ_ComboSelecao& p_Gemeo, TQZ_ComboSelecao& p_TipoGravidez);

// The indigenous panel follows its box; unticked, its look-ups, texts and
// date are emptied.
void IndigenaMudou(const QCheckBox& p_Indigena, QWidget& p_Painel, std::initializer_list<TPnlPesquisa*> p_Pesquisas,
                   std::initializer_list<QLineEdit*> p_Textos, TQZ_DateEdit& p_Data);

}  // namespace CamposNascimento
