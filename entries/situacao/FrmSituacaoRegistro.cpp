/*
 * Lets the clerk switch an entry between active and cancelled, with a reason for the cancellation.
 * The first show loads the entry into m_Registro and copies it to m_Copia before anything changes.
 * Saving writes the choice into m_Registro in memory, builds the audit script from the difference
 * between the two objects, and hands record and script together to DefineSituacao. When the dialog
 * is accepted, gv_SituacaoRegistro and gv_MotivoCancelado hold the outcome. The kind passed to the
 * constructor supplies the titles, column names and audit class.
 */
#include "entries/situacao/FrmSituacaoRegistro.h"

#include "core/base/Texto.h"
#include "core/data/MapaClasse.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Makes one read-only field, owned by p_Pai. The width is measured with the letter W, a wide one,
// so p_Caracteres ordinary characters fit in a proportional font: 5 reserves the width of "WWWWW".
TQZ_TextEdit* Dado(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Caracteres)
{
    auto* e = new TQZ_TextEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->QZ_Label()->setText(p_Legenda);
    e->setReadOnly(true);
    const int largura = e->fontMetrics().horizontalAdvance(QString(p_Caracteres, QLatin1Char('W')));
    e->setMinimumWidth(largura);
    return e;
}

}  // namespace

// Builds the screen and reads no data; the fields stay blank until FormShow loads the entry.
TFrmSituacaoRegistro::TFrmSituacaoRegistro(const TEspecieRegistro& p_Especie, QWidget* p_Pai)
    : QDialog(p_Pai)
    , m_Especie(p_Especie)
{
    // Drops the first character of the class name: "TFrmExemplo" would become "FrmExemplo".
    setObjectName(p_Especie.ClasseSituacao.mid(1));
    // The window caption keeps two blanks after its first word.
    QString legenda = p_Especie.TituloSituacao;
    legenda.replace(QStringLiteral("Situação do"), QStringLiteral("Situação  do"));
    setWindowTitle(legenda);

    LblTitulo = new QLabel(p_Especie.TituloSituacao, this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont negrito = LblTitulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    LblTitulo->setFont(negrito);
    LblTitulo->setAlignment(Qt::AlignCenter);

    // The data shown are not edited: the group is disabled.
    GrpBxDados = new QGroupBox(p_Especie.GrupoDadosSituacao, this);
    GrpBxDados->setObjectName(QStringLiteral("GrpBxDados"));
    QZ_TextEdit_Livro = Dado(GrpBxDados, "QZ_TextEdit_Livro", QStringLiteral(" Livro"), 5);
    QZ_TextEdit_Folha = Dado(GrpBxDados, "QZ_TextEdit_Folha", QStringLiteral(" Folha"), 5);
    QZ_TextEdit_FV = Dado(GrpBxDados, "QZ_TextEdit_FV", QStringLiteral(" Lado"), 5);
    QZ_TextEdit_Termo = Dado(GrpBxDados, "QZ_TextEdit_Termo", QStringLiteral(" Termo"), 6);
    QZ_TextEdit_Nome = Dado(GrpBxDados, "QZ_TextEdit_Nome",
                            p_Especie.NomesNoivos ? QStringLiteral(" Noivo") : QStringLiteral(" Nome"), 30);
    // Created for every kind, so FormShow can fill it without testing the kind; it is shown and
    // placed in the grid just for those with two names.
    QZ_TextEdit_NomeNoiva = Dado(GrpBxDados, "QZ_TextEdit_NomeNoiva", QStringLiteral(" Noiva"), 30);
    // Only the marriage dialog shows a second name; the edit's caption goes with it.
    QZ_TextEdit_NomeNoiva->setVisible(p_Especie.NomesNoivos);
    QZ_TextEdit_NomeNoiva->QZ_Label()->setVisible(p_Especie.NomesNoivos);
    auto* dados = new QGridLayout(GrpBxDados);
    dados->setVerticalSpacing(QZ_TextEdit_Nome->fontMetrics().height() + 6);
    dados->setContentsMargins(9, QZ_TextEdit_Nome->fontMetrics().height() + 12, 9, 9);
    dados->addWidget(QZ_TextEdit_Livro, 0, 0);
    dados->addWidget(QZ_TextEdit_Folha, 0, 1);
    dados->addWidget(QZ_TextEdit_FV, 0, 2);
    dados->addWidget(QZ_TextEdit_Termo, 0, 3);
    dados->addWidget(QZ_TextEdit_Nome, 1, 0, 1, 4);
    if (p_Especie.NomesNoivos)
        dados->addWidget(QZ_TextEdit_NomeNoiva, 2, 0, 1, 4);
    GrpBxDados->setEnabled(false);

    cxRdGrpSituacao = new QGroupBox(QStringLiteral(" Situação do Registro"), this);
    cxRdGrpSituacao->setObjectName(QStringLiteral("cxRdGrpSituacao"));
    // Radio buttons with the same parent exclude each other, so testing RdBtnCancelado alone is
    // enough to know the choice.
    RdBtnAtivo = new QRadioButton(QStringLiteral("Ativo"), cxRdGrpSituacao);
    RdBtnAtivo->setObjectName(QStringLiteral("RdBtnAtivo"));
    RdBtnCancelado = new QRadioButton(QStringLiteral("Cancelado"), cxRdGrpSituacao);
    RdBtnCancelado->setObjectName(QStringLiteral("RdBtnCancelado"));
    auto* itens = new QHBoxLayout(cxRdGrpSituacao);
    itens->addWidget(RdBtnAtivo);
    itens->addWidget(RdBtnCancelado);

    GrpBxMotivo = new QGroupBox(QStringLiteral(" Motivo do Cancelamento"), this);
    GrpBxMotivo->setObjectName(QStringLiteral("GrpBxMotivo"));
    QZ_TextEdit_Motivo = new TQZ_TextEdit(GrpBxMotivo);
    QZ_TextEdit_Motivo->setObjectName(QStringLiteral("QZ_TextEdit_Motivo"));
    // The same 30 sets the field's width below; change the two together.
    QZ_TextEdit_Motivo->setMaxLength(30);
    QZ_TextEdit_Motivo->QZ_Label()->hide();
    QZ_TextEdit_Motivo->setMinimumWidth(
        QZ_TextEdit_Motivo->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('W'))));
    auto* motivo = new QVBoxLayout(GrpBxMotivo);
    motivo->addWidget(QZ_TextEdit_Motivo);

    BitBtnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BitBtnGravar->setObjectName(QStringLiteral("BitBtnGravar"));
    BitBtnGravar->setToolTip(QStringLiteral("Gravar lançamentos  [F10]"));
    // Keeps Enter in the reason field from pressing a button; saving takes a click or F10.
    BitBtnGravar->setAutoDefault(false);
    BtBtnSair = new QPushButton(QStringLiteral("Fechar"), this);
    BtBtnSair->setObjectName(QStringLiteral("BtBtnSair"));
    BtBtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtnGravar);
    botoes->addWidget(BtBtnSair);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(LblTitulo);
    tela->addWidget(GrpBxDados);
    tela->addWidget(cxRdGrpSituacao);
    tela->addWidget(GrpBxMotivo);
    tela->addLayout(botoes);

    connect(BitBtnGravar, &QPushButton::clicked, this, &TFrmSituacaoRegistro::BitBtnGravarClick);
    connect(BtBtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // clicked answers the user and not setChecked, so FormShow has to call the handler itself
    // after choosing a button.
    connect(RdBtnAtivo, &QRadioButton::clicked, this, &TFrmSituacaoRegistro::cxRdGrpSituacaoClick);
    connect(RdBtnCancelado, &QRadioButton::clicked, this, &TFrmSituacaoRegistro::cxRdGrpSituacaoClick);
}

TFrmSituacaoRegistro::~TFrmSituacaoRegistro() = default;

void TFrmSituacaoRegistro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading again on a later show event would replace the record and its copy and discard a
    // reason being typed.
    if (!m_Carregado)
        FormShow();
}

void TFrmSituacaoRegistro::keyPressEvent(QKeyEvent* e)
{
    // F10 takes the same path as the button, with all its checks, and is not passed on to QDialog.
    if (e->key() == Qt::Key_F10) {
        BitBtnGravarClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Reads a column of the loaded entry through its class map. No entry loaded, or a column the map
// does not know, gives an empty string, which looks the same as an empty value.
QString TFrmSituacaoRegistro::Texto(const QString& p_Coluna) const
{
    const TPropriedade* p = m_Registro ? m_Registro->Mapa().PropriedadeDaColuna(p_Coluna) : nullptr;
    return p ? p->Texto(*m_Registro) : QString();
}

// Changes the object in memory; the database is reached through DefineSituacao. A column missing
// from the map is skipped without notice, so the name must match the map exactly.
void TFrmSituacaoRegistro::Grava(const QString& p_Coluna, const QVariant& p_Valor)
{
    if (const TPropriedade* p = m_Registro ? m_Registro->Mapa().PropriedadeDaColuna(p_Coluna) : nullptr)
        p->Grava(*m_Registro, p_Valor);
}

// Answers a list of one name, empty when NOME is not mapped. FormShow puts item 0 in the first
// name field and item 1 in the bride's, so a list of two must follow that order.
QStringList TFrmSituacaoRegistro::Nomes(const TModel& p_Registro) const
{
    const TPropriedade* p = p_Registro.Mapa().PropriedadeDaColuna(QStringLiteral("NOME"));
    return {p ? p->Texto(p_Registro) : QString()};
}

void TFrmSituacaoRegistro::FormShow()
{
    // Set before loading, so a load that finds nothing is not repeated by the next show event.
    m_Carregado = true;
    m_Registro = Carrega(Chave(), m_Especie.ColunasSituacao);
    // With no entry the fields stay blank, and BitBtnGravarClick tests the same pointer and does
    // nothing.
    if (!m_Registro)
        return;
    // Must come before any change to m_Registro: the copy holds the "before" values that the audit
    // compares with.
    TModel::CopyObject(*m_Registro, m_Copia);
    QZ_TextEdit_Livro->setText(Texto(m_Especie.ColunaLivro));
    QZ_TextEdit_Folha->setText(Texto(m_Especie.ColunaFolha));
    const QString lado = Texto(QStringLiteral("FRENTEVERSO"));
    // F and V become words; any other value leaves the field blank.
    QZ_TextEdit_FV->setText(lado == QLatin1String("F")   ? QStringLiteral("Frente")
                            : lado == QLatin1String("V") ? QStringLiteral("Verso")
                                                         : QString());
    QZ_TextEdit_Termo->setText(Texto(m_Especie.ColunaTermo));
    const QStringList nomes = Nomes(*m_Registro);
    // value() answers an empty string past the end of the list, so a list of one name leaves the
    // second field blank.
    QZ_TextEdit_Nome->setText(nomes.value(0));
    QZ_TextEdit_NomeNoiva->setText(nomes.value(1));

    gv_SituacaoRegistro = Texto(QStringLiteral("SITUACAOREGISTRO"));
    gv_MotivoCancelado = Texto(QStringLiteral("MOTIVOCANCELADO"));
    // Kept apart from the field, because choosing "Ativo" blanks the field and choosing
    // "Cancelado" again puts this text back.
    m_MotivoGravado = gv_MotivoCancelado;
    // Anything other than C, an empty situation included, shows as active, and saving it that way
    // writes A.
    if (gv_SituacaoRegistro == QLatin1String("C"))
        RdBtnCancelado->setChecked(true);
    else
        RdBtnAtivo->setChecked(true);
    // Applies the choice just made to the reason field, since setChecked does not emit clicked.
    cxRdGrpSituacaoClick();
}

// Ties the reason to the choice. For an entry stored as cancelled with "ERRO", "Ativo" blanks and
// disables the field, and "Cancelado" enables it with "ERRO" again; for one stored without a
// reason it comes back blank.
void TFrmSituacaoRegistro::cxRdGrpSituacaoClick()
{
    const bool cancelado = RdBtnCancelado->isChecked();
    QZ_TextEdit_Motivo->setText(cancelado ? m_MotivoGravado : QString());
    QZ_TextEdit_Motivo->setEnabled(cancelado);
    if (cancelado)
        QZ_TextEdit_Motivo->setFocus();
}

// Fills p_Script and leaves the writing to DefineSituacao. It needs a loaded m_Registro that
// already holds the new values, so it runs after the Grava calls; false stops the save.
bool TFrmSituacaoRegistro::GravaAuditoriaSituacao(QString& p_Script)
{
    return ScriptAuditoriaAlteracao(*m_Registro, m_Copia.get(), m_Especie.ClasseAuditoria(), m_Especie.Tabela,
                                    p_Script);
}

void TFrmSituacaoRegistro::BitBtnGravarClick()
{
    if (!m_Registro)
        return;
    // This user id is turned away before the record is touched, so m_Registro still equals its
    // copy.
    if (TUsuarioLogado::UCIdUser == 999999998) {
        ExibeMensagem(0, QStringLiteral("Usuário QUORVANTE não pode efetuar esta operação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return;
    }
    if (RdBtnCancelado->isChecked()) {
        // A reason of spaces alone counts as missing. The trimming serves the test; the text is
        // stored as typed.
        if (Apara(QZ_TextEdit_Motivo->text()).isEmpty()) {
            ExibeMensagem(0, QStringLiteral("Informe o motivo do cancelamento."), MSG_INFORMACAO);
            return;
        }
        Grava(QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("C"));
        Grava(QStringLiteral("MOTIVOCANCELADO"), QZ_TextEdit_Motivo->text());
    } else {
        Grava(QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("A"));
        // An active entry keeps no reason, so going back to active also erases the one stored.
        Grava(QStringLiteral("MOTIVOCANCELADO"), QString());
    }
    // The audit row is made first and written with the change: both or neither.
    QString auditoria;
    // m_Registro has already changed in memory when this fails, but m_Copia has not, so another
    // attempt is still compared with the values loaded.
    if (!GravaAuditoriaSituacao(auditoria))
        return;
    if (!DefineSituacao(*m_Registro, auditoria))
        return;
    // The result is given as a word, where FormShow had left the stored code: C becomes CANCELADO
    // and A becomes ATIVO. Code reading this field must know whether the save has happened.
    gv_SituacaoRegistro = Texto(QStringLiteral("SITUACAOREGISTRO")) == QLatin1String("C") ? QStringLiteral("CANCELADO")
                                                                                           : QStringLiteral("ATIVO");
    gv_MotivoCancelado = Texto(QStringLiteral("MOTIVOCANCELADO"));
    // Reached only when both the audit and the change went through; each failure above returns
    // with the dialog still open.
    accept();
}
