/*
 * Builds the parameter fields common to the book index forms and turns them into checked values
 * for their queries. The constructor lays out book, optional locality and order; FormCreate sets
 * up the look-up and FormShow presets it. A derived form then calls one of the two checks first in
 * its load, and only afterwards reads the locality key and the order.
 */
#include "documents/relatorios/FrmRelIndiceLivro.h"

#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmRel_IndiceLivro::TFrmRel_IndiceLivro(const QString& p_RotuloLivro, const QStringList& p_Ordens, QWidget* p_Pai,
                                         bool p_PorLocalidade)
    : TFrmRelatorio(p_Pai)
{
    auto* fundo = ScrlBxFundoTela->widget();
    QZ_ValidadorNum_Livro = NovoNumero("QZ_ValidadorNum_Livro", 7);
    m_Parametros->addRow(p_RotuloLivro, QZ_ValidadorNum_Livro);
    if (p_PorLocalidade) {
        PnlPesquisaLocReg = new TPnlPesquisa(fundo);
        PnlPesquisaLocReg->setObjectName(QStringLiteral("PnlPesquisaLocReg"));
        m_Parametros->addRow(PnlPesquisaLocReg);
    }
    cxRadioGroupOrdenar = new QWidget(fundo);
    cxRadioGroupOrdenar->setObjectName(QStringLiteral("cxRadioGroupOrdenar"));
    GrupoOrdem = new QButtonGroup(cxRadioGroupOrdenar);
    auto* lo = new QVBoxLayout(cxRadioGroupOrdenar);
    // Each button's id is its position in p_Ordens. Derived forms use that id to pick their ORDER
    // BY, so labels and clauses must be kept in the same order.
    for (int i = 0; i < p_Ordens.size(); ++i) {
        auto* b = new QRadioButton(p_Ordens.at(i), cxRadioGroupOrdenar);
        b->setObjectName(QStringLiteral("cxRadioGroupOrdenar_%1").arg(i));
        GrupoOrdem->addButton(b, i);
        lo->addWidget(b);
    }
    // p_Ordens must hold at least one entry, because button 0 is used without a test.
    GrupoOrdem->button(0)->setChecked(true);
    m_Parametros->addRow(QStringLiteral(" Ordenar por"), cxRadioGroupOrdenar);
}

void TFrmRel_IndiceLivro::FormCreate(QObject* Sender)
{
    TFrmRelatorio::FormCreate(Sender);
    if (PnlPesquisaLocReg)
        ConfiguraConsultaF7(*PnlPesquisaLocReg, 25);
}

void TFrmRel_IndiceLivro::FormShow(QObject* Sender)
{
    if (PnlPesquisaLocReg && TCartorio::CodLocalidade > 0)
        PnlPesquisaLocReg->MostraDados(QString::number(TCartorio::CodLocalidade));
    QZ_ValidadorNum_Livro->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

bool TFrmRel_IndiceLivro::ValidaLivro()
{
    return ExigeNumero(QZ_ValidadorNum_Livro, QStringLiteral("Informe o número do Livro"));
}

// Only for forms built with the locality look-up: the refusal moves the focus into that panel,
// which is null otherwise. Forms without one call ValidaLivro.
bool TFrmRel_IndiceLivro::ValidaLivroELocalidade()
{
    if (!ValidaLivro())
        return false;
    if (LocalidadeChave().isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe a Localidade de Registro"), MSG_INFORMACAO);
        PnlPesquisaLocReg->PesquisaComboEdit->setFocus();
        return false;
    }
    return true;
}

// checkedId gives -1 when nothing is checked; that counts as the first order, so the result is
// never negative.
int TFrmRel_IndiceLivro::OrdemEscolhida() const { return std::max(0, GrupoOrdem->checkedId()); }

QString TFrmRel_IndiceLivro::LocalidadeChave() const
{
    // The key of the row the look-up found, as an integer; never the typed text.
    if (!PnlPesquisaLocReg)
        return QString();
    bool ok = false;
    const int chave = PnlPesquisaLocReg->Result_Primary_Key1().toInt(&ok);
    // Empty stands for "no locality": text that is not a number, zero and negative keys all give
    // it, while "12" gives "12".
    return ok && chave > 0 ? QString::number(chave) : QString();
}

QString TFrmRel_IndiceLivro::LocalidadeDescricao() const
{
    return PnlPesquisaLocReg ? PnlPesquisaLocReg->PesquisaStaticText->text() : QString();
}
