/*
 * Links the edits of the death forms to the local lists by position. OfereceNomes gives an edit
 * the names from a load, PosicaoNome finds a chosen name's row among them, and the two Retorna
 * functions copy the entry at that row into the controls. The names and the list have to come from
 * the same load, or a row would point to another entry.
 */
#include "registers/listas/ListasLocaisTela.h"

#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QToolButton>

namespace ListasLocaisTela {

void OfereceNomes(QLineEdit& p_Edit, const QStringList& p_Nomes)
{
    // The completer and its model belong to the edit and are destroyed with it.
    auto* completador = new QCompleter(new QStringListModel(p_Nomes, &p_Edit), &p_Edit);
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    // The names stand in list order. Told that they were sorted, QCompleter would search by that
    // order and miss names.
    completador->setModelSorting(QCompleter::UnsortedModel);
    p_Edit.setCompleter(completador);
}

int PosicaoNome(const QLineEdit& p_Edit, const QString& p_Nome)
{
    const QCompleter* completador = p_Edit.completer();
    // This is the whole list given to the completer, not the matches for the typed text, so a row
    // in it is a position in the list.
    const auto* nomes = completador ? qobject_cast<const QStringListModel*>(completador->model()) : nullptr;
    if (!nomes)
        return -1;
    const QStringList lista = nomes->stringList();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].compare(p_Nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// A state box shows its states by their abbreviation: the empty text picks the empty first item.
void DefineUF(TQZ_ComboSelecao& p_Box, const QString& p_UF)
{
    // An abbreviation the box does not have makes findText answer -1, and the box then falls back
    // to its first item as well.
    const int i = p_UF.isEmpty() ? 0 : p_Box.findText(p_UF);
    p_Box.setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

void RetornaEnderecoObito(const TListasLocais& p_Listas, int p_Posicao, QLineEdit& p_Endereco,
                          QLineEdit& p_NumeroPredio, QLineEdit& p_Complemento, QLineEdit& p_Bairro,
                          TPnlPesquisa& p_Cidade)
{
    const TMemoryLocalObito* l = p_Listas.ListaLocaisObito.Item(p_Posicao);
    if (!l)
        return;
    p_Endereco.setText(l->ENDERECO);
    p_NumeroPredio.setText(l->NUMEROPREDIO);
    p_Complemento.setText(l->COMPLEMENTO);
    p_Bairro.setText(l->BAIRRO);
    // "0" is what DeCampos stores for a city code that is not a number, so the city control gets
    // an empty code instead.
    p_Cidade.MostraDados(l->CODCIDADE == QLatin1String("0") ? QString() : l->CODCIDADE);
}

// The pointers in c are used without a test, so the form has to fill in the whole struct before
// calling.
void RetornaDeclarante(const TListasLocais& p_Listas, int p_Posicao, const TControlesDeclarante& c)
{
    const TMemoryDeclarantes* d = p_Listas.ListaDeclarantes.Item(p_Posicao);
    if (!d)
        return;
    c.nome->setText(d->NOMEDECLARANTE);
    c.ddd->setText(d->DDD);
    c.telefone->DefineTexto(d->TELEFONE);
    c.rg->SetDados(d->RG_NUMERO, d->RG_SIGLAORGAO, d->RG_UF, false);
    c.cnh->DefineTexto(d->CNH);
    c.cpf->DefineTexto(d->CPF);
    c.qualificacao->setText(d->QUALIFICACAO);
    c.endereco->setText(d->ENDERECO);
    c.rgExpedicao->DefineData(d->DECL_RG_EXPEDICAO);
    c.cnhExpedicao->DefineData(d->DECL_CNH_EXPEDICAO);
    DefineUF(*c.cnhUF, d->DECL_CNH_UF);
    c.ctpsNumero->setText(d->DECL_CTPS_NUM);
    c.ctpsSerie->setText(d->DECL_CTPS_SERIE);
    DefineUF(*c.ctpsUF, d->DECL_CTPS_UF);
}

}  // namespace ListasLocaisTela
