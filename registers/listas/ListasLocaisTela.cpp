#include "registers/listas/ListasLocaisTela.h"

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
    auto* completador = new QCompleter(new QStringListModel(p_Nomes, &p_Edit), &p_Edit);
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    completador->setModelSorting(QCompleter::UnsortedModel);
    p_Edit.setCompleter(completador);
}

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
    p_Cidade.MostraDados(l->CODCIDADE == QLatin1String("0") ? QString() : l->CODCIDADE);
}

void RetornaDeclarante(const TListasLocais& p_Listas, int p_Posicao, const TControlesDeclarante& c)
{
    const TMemoryDeclarantes* d = p_Listas.ListaDeclarantes.Item(p_Posicao);
    if (!d)
        return;
    c.nome->setText(d->NOMEDECLARANTE);
    c.ddd->DefineTexto(d->DDD);
    c.telefone->setText(d->TELEFONE);
    c.rg->SetDados(d->RG_NUMERO, d->RG_SIGLAORGAO, d->RG_UF, false);
    c.cnh->DefineTexto(d->CNH);
    c.cpf->DefineTexto(d->CPF);
    c.qualificacao->setText(d->QUALIFICACAO);
    c.endereco->setText(d->ENDERECO);
    c.rgExpedicao->DefineData(d->DECL_RG_EXPEDICAO);
    c.cnhExpedicao->DefineData(d->DECL_CNH_EXPEDICAO);
    c.cnhUF->setText(d->DECL_CNH_UF);
    c.ctpsNumero->setText(d->DECL_CTPS_NUM);
    c.ctpsSerie->setText(d->DECL_CTPS_SERIE);
    c.ctpsUF->setText(d->DECL_CTPS_UF);
}

}  // namespace ListasLocaisTela
