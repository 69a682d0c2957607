#pragma once
// The screen rules the death registration form and the death archive-typing
// form share: the benefit numbers open by the benefit kind, the presented
// certificate's fields by its kind, and the deceased's age from the dates
// and times of birth and death.
#include "core/base/DataHora.h"
#include "core/widgets/JanelaModal.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;
class TListasLocais;
class TPnlPesquisa;
class TQZ_ComboSelecao;
class TQZ_DateEdit;

// The three benefit numbers are enabled unless the kind is "N"; their texts stay.
void HabilitaCamposBeneficio(const QString& p_TipoBeneficio, QWidget* p_NB1, QWidget* p_NB2, QWidget* p_NB3);

// Kind "I" (none) clears the certificate's fields and closes its group; any
// other kind opens the group and shows the given book, page, term and
// office, and, for "C" (marriage) only, the marriage date.
void HabilitaCamposCertidaoIdentificacao(const QString& p_TipoCertidao, QLineEdit* p_Livro, QLineEdit* p_Folha,
                                         QLineEdit* p_Termo, TPnlPesquisa* p_Cartorio, TQZ_DateEdit* p_EditCasamento,
                                         QGroupBox* p_Grupo, const QString& p_TextoLivro,
                                         const QString& p_TextoFolha, const QString& p_TextoTermo,
                                         int p_CodCartorio, TDateTime p_DataCasamento);

// The age and its unit: minutes or hours ("hh:mm") within a day, days
// within a month, whole months within a year, whole years beyond. Nothing
// changes while a date is missing. Times are the texts as typed ("  :  "
// empty), counted in whole minutes.
void CalculaIdadeFalecido(const QString& p_HoraNascimento, const QString& p_HoraObito, QLineEdit* p_Idade,
                          TDateTime p_DataNascimento, TDateTime p_DataObito, TQZ_ComboSelecao* p_UnidadeVida);

// The name beside a local list's editor button, trimmed, when the list holds
// it; empty after p_Vazio (no name typed) or p_Ausente (not in the list).
QString NomeParaEditorLista(const QLineEdit& p_Nome, const QString& p_Vazio, const QString& p_Ausente);

// The address of the place of death chosen from the local list, unless an
// address is already typed; the city's name shown with it.
void EnderecoDoEstabelecimento(const TListasLocais& p_Listas, const QLineEdit& p_Estabelecimento,
                               QLineEdit& p_Endereco, QLineEdit& p_NumeroPredio, QLineEdit& p_Complemento,
                               QLineEdit& p_Bairro, TPnlPesquisa& p_Cidade);

// Opens the list editor modally on that name; true when it closed through
// its delete button, so the caller reloads the list.
template <class TEditor>
bool AbreEditorLista(QWidget* p_Pai, const QLineEdit& p_Nome, const QString& p_Vazio, const QString& p_Ausente,
                     QString TEditor::*p_Campo)
{
    const QString nome = NomeParaEditorLista(p_Nome, p_Vazio, p_Ausente);
    if (nome.isEmpty())
        return false;
    TEditor editor(p_Pai);
    editor.*p_Campo = nome;
    return ExibeModal(editor) == QDialog::Rejected;
}
