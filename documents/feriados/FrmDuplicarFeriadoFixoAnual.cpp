/*
 * Asks for a base year and has the fixed holidays of that year copied to the one after it. The
 * target year is derived from the base year and shown in a disabled field, so the two cannot drift
 * apart. Confirming asks once more, then hands both years to TFeriadoCTR::DuplicaFeriadosFixos,
 * and the dialog closes only when that call succeeds.
 */
#include "documents/feriados/FrmDuplicarFeriadoFixoAnual.h"

#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "documents/feriados/FeriadoCTR.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFrmDuplicarFeriadoFixoAnual::TFrmDuplicarFeriadoFixoAnual(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmDuplicarFeriadoFixoAnual"));
    setWindowTitle(QStringLiteral("Copiar feriados FIXOS de um ano para outro"));
    auto* lblAno = new QLabel(QStringLiteral(" Copiar feriados FIXOS do ano de"), this);
    SpnEdtAno = new QSpinBox(this);
    SpnEdtAno->setObjectName(QStringLiteral("SpnEdtAno"));
    // The upper limit keeps the target year within four digits: 9998 is copied to 9999.
    SpnEdtAno->setRange(1900, 9998);
    QZ_ValidadorNum_AnoFinal = new TQZ_ValidadorNum(this);
    QZ_ValidadorNum_AnoFinal->setObjectName(QStringLiteral("QZ_ValidadorNum_AnoFinal"));
    QZ_ValidadorNum_AnoFinal->QZ_Label()->setText(QStringLiteral(" para"));
    QZ_ValidadorNum_AnoFinal->setEnabled(false);
    auto* nota = new QLabel(QStringLiteral("* Os feriados FIXOS do ano base deverão estar previamente cadastrados no sistema."),
                            this);
    BitBtnGravar = new QPushButton(QStringLiteral("Confirmar"), this);
    BitBtnGravar->setObjectName(QStringLiteral("BitBtnGravar"));
    BtBtnSair = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtnSair->setObjectName(QStringLiteral("BtBtnSair"));

    auto* grade = new QGridLayout;
    grade->addWidget(lblAno, 0, 0);
    grade->addWidget(SpnEdtAno, 0, 1);
    grade->setColumnMinimumWidth(2, 40);
    grade->addWidget(QZ_ValidadorNum_AnoFinal, 0, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtnGravar);
    botoes->addWidget(BtBtnSair);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(grade);
    tela->addWidget(nota);
    tela->addLayout(botoes);

    // Keeps the target one year ahead of the base: choosing 2024 shows 2025.
    connect(SpnEdtAno, &QSpinBox::valueChanged, this,
            [this](int p_Ano) { QZ_ValidadorNum_AnoFinal->setText(QString::number(p_Ano + 1)); });
    connect(BitBtnGravar, &QPushButton::clicked, this, &TFrmDuplicarFeriadoFixoAnual::BitBtnGravarClick);
    connect(BtBtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmDuplicarFeriadoFixoAnual::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFrmDuplicarFeriadoFixoAnual::FormShow()
{
    // The year comes from the server's date held by the connection, not from the workstation's
    // clock.
    const int ano = TInfoConexao::DataServidor.Data().year();
    SpnEdtAno->setValue(ano);
    // Written here as well because setValue emits valueChanged only when the number changes; on a
    // second showing with the same year the handler would not run.
    QZ_ValidadorNum_AnoFinal->setText(QString::number(ano + 1));
    SpnEdtAno->setFocus();
}

void TFrmDuplicarFeriadoFixoAnual::BitBtnGravarClick()
{
    if (ExibeMensagem(0, QStringLiteral("Duplicar os feriados FIXOS do ano de ") + QString::number(SpnEdtAno->value())
                             + QStringLiteral(" para o ano o ano de ") + QZ_ValidadorNum_AnoFinal->text(),
                      MSG_PERGUNTA | MSG_SIM_NAO)
        != RESP_SIM)
        return;
    // When the copy is refused or fails the dialog stays open, so another year can be tried
    // without starting over.
    if (TFeriadoCTR::DuplicaFeriadosFixos(SpnEdtAno->value(), QZ_ValidadorNum_AnoFinal->GetValueAsInteger()))
        accept();
}
