/*
 * Turns a start date and a number of days into the last day of a deadline, counted in business or
 * calendar days. A calculation reads the inputs, fetches the holidays when they matter, leaves the
 * counting to CalculaPrazo and shows the answer in a read-only field. A later change to an input
 * clears that answer and disables the capture button, so the date captured always belongs to the
 * inputs on screen. Capturing ends the dialog as accepted, closing it as rejected.
 */
#include "documents/feriados/FrmCalculoPrazoDias.h"

#include "core/system/Mensagem.h"
#include "documents/feriados/CalculoPrazo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFrmCalculoPrazoDias::TFrmCalculoPrazoDias(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmCalculoPrazoDias"));
    setWindowTitle(QStringLiteral("Cálculo de prazo"));

    QZ_DateEdit_DataInicial = new TQZ_DateEdit(this);
    QZ_DateEdit_DataInicial->setObjectName(QStringLiteral("QZ_DateEdit_DataInicial"));
    QZ_DateEdit_DataInicial->QZ_Label()->setText(QStringLiteral(" Data inicial"));
    SpnEdtDias = new QSpinBox(this);
    SpnEdtDias->setObjectName(QStringLiteral("SpnEdtDias"));
    // The count starts at 1, so CalculaPrazo gets neither zero nor a negative number from this
    // dialog.
    SpnEdtDias->setRange(1, 365);
    auto* lblPrazo = new QLabel(QStringLiteral(" Prazo"), this);
    QZ_ComboSelecao_TipoDias = new TQZ_ComboSelecao(this);
    QZ_ComboSelecao_TipoDias->setObjectName(QStringLiteral("QZ_ComboSelecao_TipoDias"));
    // BtnCalcularClick compares the letter before the bar with "C", so the wording after the bar
    // can change but the letter cannot.
    QZ_ComboSelecao_TipoDias->DefineValues({QStringLiteral("U | Úteis"), QStringLiteral("C | Corridos")});
    QZ_ComboSelecao_TipoDias->QZ_Label()->setText(QStringLiteral(" dias"));
    QZ_CheckBox_Sabado = new TQZ_CheckBox(this);
    QZ_CheckBox_Sabado->setObjectName(QStringLiteral("QZ_CheckBox_Sabado"));
    QZ_CheckBox_Sabado->setText(QStringLiteral("Considerar o sábado como dia útil"));
    QZ_DateEdit_DataFinal = new TQZ_DateEdit(this);
    QZ_DateEdit_DataFinal->setObjectName(QStringLiteral("QZ_DateEdit_DataFinal"));
    QZ_DateEdit_DataFinal->QZ_Label()->setText(QStringLiteral(" Data final"));
    QZ_DateEdit_DataFinal->setReadOnly(true);
    auto* nota = new QLabel(
        QStringLiteral("* Para o cálculo em dias úteis será considerada a tabela de Feriados cadastrada no sistema."), this);
    nota->setWordWrap(true);

    BtnCalcular = new QPushButton(QStringLiteral("Calcular"), this);
    BtnCalcular->setObjectName(QStringLiteral("BtnCalcular"));
    BtnCapturar = new QPushButton(QStringLiteral("Capturar data final"), this);
    BtnCapturar->setObjectName(QStringLiteral("BtnCapturar"));
    BtnCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));

    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 90);
    grade->addWidget(QZ_DateEdit_DataInicial, 0, 1);
    grade->addWidget(lblPrazo, 1, 0);
    grade->addWidget(SpnEdtDias, 1, 1);
    grade->addWidget(QZ_ComboSelecao_TipoDias, 1, 3);
    grade->addWidget(QZ_CheckBox_Sabado, 2, 1, 1, 3);
    grade->addWidget(QZ_DateEdit_DataFinal, 3, 1);
    grade->setColumnMinimumWidth(2, 40);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnCalcular);
    botoes->addWidget(BtnCapturar);
    botoes->addStretch(1);
    botoes->addWidget(BtnCancelar);
    auto* tela = new QVBoxLayout(this);
    tela->addLayout(grade);
    tela->addWidget(nota);
    tela->addLayout(botoes);
    setFixedSize(sizeHint());

    connect(BtnCalcular, &QPushButton::clicked, this, &TFrmCalculoPrazoDias::BtnCalcularClick);
    connect(BtnCapturar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // These are connected after the controls are filled, so building the dialog does not call
    // EntradaMudou. textChanged also reports a date set by code, not only a typed one.
    connect(QZ_DateEdit_DataInicial, &QLineEdit::textChanged, this, [this] { EntradaMudou(); });
    connect(SpnEdtDias, &QSpinBox::valueChanged, this, [this] { EntradaMudou(); });
    connect(QZ_ComboSelecao_TipoDias, &QComboBox::currentIndexChanged, this, [this] { EntradaMudou(); });
    connect(QZ_CheckBox_Sabado, &QCheckBox::toggled, this, [this] { EntradaMudou(); });
}

void TFrmCalculoPrazoDias::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFrmCalculoPrazoDias::FormShow()
{
    // Each showing goes back to 1 business day, while the start date and the Saturday box keep
    // what they hold.
    SpnEdtDias->setValue(1);
    QZ_ComboSelecao_TipoDias->SetTexto(QStringLiteral("U"), 0);
    // Called outright because a spin box set to the value it already holds emits no signal, and a
    // final date from an earlier showing would then stay on screen, ready to be captured.
    EntradaMudou();
    SpnEdtDias->setFocus();
}

void TFrmCalculoPrazoDias::EntradaMudou()
{
    // BtnCalcularClick holds this flag while it writes the final date, so a call made during that
    // write cannot erase it.
    if (m_Calculando)
        return;
    QZ_DateEdit_DataFinal->DefineData(TDateTime());
    BtnCapturar->setEnabled(false);
}

void TFrmCalculoPrazoDias::BtnCalcularClick()
{
    const TDateTime inicio = QZ_DateEdit_DataInicial->Data();
    if (inicio.Vazia()) {
        ExibeMensagem(0, QStringLiteral("Informe a data inicial."), MSG_INFORMACAO);
        return;
    }
    // Anything but "C" counts as business days.
    const bool corridos = QZ_ComboSelecao_TipoDias->GetSigla() == QLatin1String("C");
    const QDate data = inicio.Data();
    // Holidays do not shorten a count of calendar days, so the lookup is skipped and an empty list
    // is passed.
    const QList<QDate> feriados = corridos ? QList<QDate>() : FeriadosAPartirDe(data);
    const QDate final = CalculaPrazo(data, SpnEdtDias->value(), corridos ? TTipoDiasPrazo::Corridos : TTipoDiasPrazo::Uteis,
                                     QZ_CheckBox_Sabado->isChecked(), feriados);
    m_Calculando = true;
    QZ_DateEdit_DataFinal->DefineData(TDateTime::DeData(final));
    m_Calculando = false;
    // Only a finished calculation enables the capture; EntradaMudou takes it away again.
    BtnCapturar->setEnabled(true);
    QZ_DateEdit_DataFinal->setFocus();
}
