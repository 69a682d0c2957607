/*
 * Shows one marriage record's process status and lets the user change it, together with the
 * reason. The first show loads the record and keeps an untouched copy; the chosen option then
 * drives the reason field, and confirming writes both to the record, builds an audit script by
 * comparing it with the copy, and saves. The dialog is accepted only when the save succeeds.
 * gv_CodCasamento must be set before the dialog is shown, because loading happens only once.
 */
#include "marriage/situacao/FrmSituacaoProcessoCasamento.h"

#include "core/base/Texto.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "registers/cidades/CidadeCTR.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position of each letter is the index of its radio button, so this order must match the
// options given to cxRdGrpSituacao. FormShow turns a letter into an index and BitBtnGravarClick
// turns it back: "E" is index 2 both ways.
const char* const LETRAS = "ACEP";

}  // namespace

TFrmSituacaoProcessoCasamento::TFrmSituacaoProcessoCasamento(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmSituacaoProcessoCasamento"));
    setWindowTitle(QStringLiteral("Situação do Processo"));
    LblTitulo = CriaComponente<QLabel>(this, "LblTitulo");
    LblTitulo->setText(QStringLiteral("Situação do Processo"));
    QFont f = LblTitulo->font();
    f.setBold(true);
    LblTitulo->setFont(f);

    GrpBxDados = new QGroupBox(QStringLiteral(" Dados do Processo"), this);
    GrpBxDados->setObjectName(QStringLiteral("GrpBxDados"));
    // Disabling the box disables the fields inside it too, so they only display data.
    GrpBxDados->setEnabled(false);
    QZ_TextEdit_Noivo = TQZ_TextEdit::Cria(GrpBxDados, "QZ_TextEdit_Noivo", QStringLiteral(" Noivo"), 60, true);
    QZ_TextEdit_Noiva = TQZ_TextEdit::Cria(GrpBxDados, "QZ_TextEdit_Noiva", QStringLiteral(" Noiva"), 60, true);
    QZ_TextEdit_local =
        TQZ_TextEdit::Cria(GrpBxDados, "QZ_TextEdit_local", QStringLiteral(" Local Casamento"), 250, false);
    QZ_TextEdit_Cidade = TQZ_TextEdit::Cria(GrpBxDados, "QZ_TextEdit_Cidade", QStringLiteral(" Cidade"), 60, false);
    auto* ld = new QGridLayout(GrpBxDados);
    ld->setVerticalSpacing(22);
    ld->setContentsMargins(9, 26, 9, 9);
    ld->addWidget(QZ_TextEdit_Noivo, 0, 0);
    ld->addWidget(QZ_TextEdit_Noiva, 1, 0);
    ld->addWidget(QZ_TextEdit_local, 2, 0);
    ld->addWidget(QZ_TextEdit_Cidade, 3, 0);
    // The couple's whole names, and the start of the place, without scrolling.
    for (TQZ_TextEdit* e : {QZ_TextEdit_Noivo, QZ_TextEdit_Noiva, QZ_TextEdit_local, QZ_TextEdit_Cidade})
        e->setMinimumWidth(LarguraParaCaracteres(*e, 60));

    cxRdGrpSituacao = new TGrupoOpcoes(QStringLiteral(" Situação do Processo"),
                                       {QStringLiteral("A | Ativo"), QStringLiteral("C | Cancelado"),
                                        QStringLiteral("E | Enviado para Outra Serventia"),
                                        QStringLiteral("P | Edital de Outra Serventia publicado")},
                                       this);
    cxRdGrpSituacao->setObjectName(QStringLiteral("cxRdGrpSituacao"));
    // Two columns.
    if (auto* l = qobject_cast<QBoxLayout*>(cxRdGrpSituacao->layout())) {
        // The buttons are taken out of the group's own layout and put in a grid, row i / 2 and
        // column i % 2: button 3 lands in row 1, column 1. removeWidget does not delete them, and
        // their indexes stay the same. If the layout is not a box layout, the group keeps its
        // original arrangement.
        auto* grade = new QGridLayout;
        QList<QWidget*> botoes;
        for (int i = 0; i < 4; ++i)
            botoes << cxRdGrpSituacao->Botao(i);
        for (QWidget* b : botoes)
            l->removeWidget(b);
        for (int i = 0; i < botoes.size(); ++i)
            grade->addWidget(botoes[i], i / 2, i % 2);
        l->insertLayout(0, grade, 1);
    }

    GrpBxMotivo = new QGroupBox(QStringLiteral(" Motivo "), this);
    GrpBxMotivo->setObjectName(QStringLiteral("GrpBxMotivo"));
    QZ_TextEdit_Motivo = TQZ_TextEdit::Cria(GrpBxMotivo, "QZ_TextEdit_Motivo", QString(), 30, false);
    (new QVBoxLayout(GrpBxMotivo))->addWidget(QZ_TextEdit_Motivo);

    BitBtnGravar = CriaComponente<QPushButton>(this, "BitBtnGravar");
    BitBtnGravar->setText(QStringLiteral("Confirmar"));
    BitBtnGravar->setToolTip(QStringLiteral("Gravar lançamentos  [F10]"));
    BtBtnSair = CriaComponente<QPushButton>(this, "BtBtnSair");
    BtBtnSair->setText(QStringLiteral("Fechar"));
    BtBtnSair->setToolTip(QStringLiteral("Fechar esta janela de atendimento"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtnGravar);
    botoes->addWidget(BtBtnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(LblTitulo);
    coluna->addWidget(GrpBxDados);
    coluna->addWidget(cxRdGrpSituacao);
    coluna->addWidget(GrpBxMotivo);
    coluna->addLayout(botoes);

    connect(cxRdGrpSituacao, &TGrupoOpcoes::mudou, this, [this] { cxRdGrpSituacaoClick(); });
    connect(BitBtnGravar, &QPushButton::clicked, this, [this] { BitBtnGravarClick(); });
    connect(BtBtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSituacaoProcessoCasamento::~TFrmSituacaoProcessoCasamento() = default;

// Any letter other than C, E or P, including an empty one, gives ATIVO.
QString TFrmSituacaoProcessoCasamento::TextoSituacao(const QString& p_Letra)
{
    if (p_Letra == QLatin1String("C"))
        return QStringLiteral("CANCELADO");
    if (p_Letra == QLatin1String("E"))
        return QStringLiteral("ENVIADO");
    if (p_Letra == QLatin1String("P"))
        return QStringLiteral("PUBLICADO");
    return QStringLiteral("ATIVO");
}

void TFrmSituacaoProcessoCasamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the dialog again after hiding it must not reload the record, which would discard
    // what the user had chosen or typed.
    if (!m_Carregado)
        FormShow();
}

void TFrmSituacaoProcessoCasamento::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        BitBtnGravarClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmSituacaoProcessoCasamento::FormShow()
{
    // Set before loading, so a failed load is not tried again on the next show. gvo_Casamento then
    // stays null and confirming does nothing.
    m_Carregado = true;
    gvo_Casamento = TCasamentoCTR::CarregaObjeto(
        QString::number(gv_CodCasamento), QString(),
        QStringLiteral("PROCESSO, SITUACAOREGISTRO, MOTIVO_SIT_PROCESSO, CODCIDADE, HAB_OUTRA_SERVENTIA, "
                       "CASA_OUTRA_SERVENTIA, EDITAL_OUTRA_SERVENTIA"));
    if (!gvo_Casamento)
        return;
    // The copy must be taken before any field changes, as it is the "before" side of the audit
    // comparison.
    TModel::CopyObject(*gvo_Casamento, gvo_CopiaCasamento);
    gv_SituacaoProcesso = gvo_Casamento->SITUACAOREGISTRO;
    gv_Motivo = gvo_Casamento->MOTIVO_SIT_PROCESSO;
    const int item = QString::fromLatin1(LETRAS).indexOf(gv_SituacaoProcesso.left(1));
    {
        // The initial selection must not run the click handler; the reason field is set explicitly
        // below. The block ends with this scope, so later clicks get through.
        const QSignalBlocker bloqueio(cxRdGrpSituacao);
        // indexOf finds an empty string at position 0, so without the length test a record with no
        // status would appear as Ativo. "C" selects 1, while an unknown letter gives -1 and
        // selects nothing.
        cxRdGrpSituacao->DefineItemIndex(gv_SituacaoProcesso.size() == 1 ? item : -1);
    }
    // Must come before the stored reason is restored, because for Ativo and Cancelado it clears
    // the field.
    AjustaMotivoSituacao();
    if (item == 1)
        QZ_TextEdit_Motivo->setText(gv_Motivo);
    // These two options can be picked only when the record's matching flag is "S".
    cxRdGrpSituacao->Botao(2)->setEnabled(gvo_Casamento->CASA_OUTRA_SERVENTIA == QLatin1String("S"));
    cxRdGrpSituacao->Botao(3)->setEnabled(gvo_Casamento->EDITAL_OUTRA_SERVENTIA == QLatin1String("S"));
    auto cidade = TCidadeCTR::CarregaObjeto(QString::number(gvo_Casamento->CODCIDADE), QString(),
                                            QStringLiteral("CIDADE, ESTADO"));
    if (cidade && !Apara(cidade->CIDADE).isEmpty())
        QZ_TextEdit_Cidade->setText(Apara(cidade->CIDADE) + QStringLiteral(" / ") + cidade->ESTADO);
}

void TFrmSituacaoProcessoCasamento::cxRdGrpSituacaoClick() { AjustaMotivoSituacao(); }

void TFrmSituacaoProcessoCasamento::AjustaMotivoSituacao()
{
    switch (cxRdGrpSituacao->ItemIndex()) {
    case 0:
    case 1:
        // Only Cancelado takes a typed reason. Clearing here means that leaving Cancelado and
        // coming back starts with an empty field.
        QZ_TextEdit_Motivo->clear();
        QZ_TextEdit_Motivo->setEnabled(cxRdGrpSituacao->ItemIndex() == 1);
        break;
    case 2:
        QZ_TextEdit_Motivo->setText(QStringLiteral("Enviado para Outra Serventia"));
        QZ_TextEdit_Motivo->setEnabled(false);
        break;
    case 3:
        QZ_TextEdit_Motivo->setText(QStringLiteral("Edital de fora foi Publicado"));
        QZ_TextEdit_Motivo->setEnabled(false);
        break;
    default:
        break;
    }
}

bool TFrmSituacaoProcessoCasamento::GravaAuditoriaSituacaoProcesso(QString& p_Script)
{
    return ScriptAuditoriaAlteracao(*gvo_Casamento, gvo_CopiaCasamento.get(), QStringLiteral("TFrmProcessoCasamento"),
                                    QStringLiteral("CASAMENTO"), p_Script);
}

void TFrmSituacaoProcessoCasamento::BitBtnGravarClick()
{
    if (!gvo_Casamento)
        return;
    // Tested before the record is touched, so a refusal leaves it as loaded.
    if (TUsuarioLogado::UCIdUser == 999999998) {
        ExibeMensagem(0, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return;
    }
    const int item = cxRdGrpSituacao->ItemIndex();
    // With nothing selected the index is -1, which must not reach LETRAS[item] below.
    if (item < 0)
        return;
    const QString motivo = QZ_TextEdit_Motivo->text();
    if (item == 1 && Apara(motivo).isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o motivo do cancelamento."), MSG_INFORMACAO);
        return;
    }
    gvo_Casamento->SITUACAOREGISTRO = QString(QLatin1Char(LETRAS[item]));
    // Ativo stores no reason. Options 2 and 3 store the fixed text that AjustaMotivoSituacao put
    // in the field.
    gvo_Casamento->MOTIVO_SIT_PROCESSO = item == 0 ? QString() : motivo;
    // The audit row is made first and written with the change: both or neither.
    QString auditoria;
    // If this or the save fails, the dialog stays open. Another attempt sets both fields again and
    // still compares them with the values first loaded.
    if (!GravaAuditoriaSituacaoProcesso(auditoria))
        return;
    if (!TCasamentoCTR::DefineSituacaoProcesso(*gvo_Casamento, QZ_TextEdit_Noivo->text(), QZ_TextEdit_Noiva->text(),
                                               auditoria))
        return;
    // From here gv_SituacaoProcesso holds the word instead of the letter: "C" becomes "CANCELADO".
    // Without a successful save it keeps the loaded letter.
    gv_SituacaoProcesso = TextoSituacao(gvo_Casamento->SITUACAOREGISTRO);
    gv_Motivo = gvo_Casamento->MOTIVO_SIT_PROCESSO;
    accept();
}
