/*
 * Runs one release window in two modes, chosen on first show by the text of the number field.
 * Request mode saves a new request, reads it back and polls the database until a supervisor
 * releases it; query mode waits for a typed number and loads that request through the same
 * CarregaTransacao. From there both modes share the item list, the checks and the save in
 * LiberarClick. Closing is governed by gv_PodeFecharForm, which each exit path sets before calling
 * Fecha. Callers must fill the public request fields, and the number field, before showing the
 * window.
 */
#include "users/liberacao/FrmLiberarTransacao.h"

#include "core/base/Texto.h"
#include "users/liberacao/ClienteDados.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "users/liberacao/SupervisorLiberacao.h"
#include "users/liberacao/UC_NivelSegurancaCTR.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <optional>

namespace {

// Backs JanelaAberta(). It is set in the constructor and cleared in the destructor, so a window
// counts as open from its creation, even before it is shown.
TFrmLiberarTransacao* g_Aberta = nullptr;

// Header items are shown ticked and need no ticking.
constexpr int PAPEL_CABECALHO = Qt::UserRole + 1;

// Makes a child widget and sets its object name, so that findChild can locate it by the same name
// as the member. The parent owns the widget.
template <class T>
T* Cria(QWidget* p_Pai, const char* p_Nome)
{
    auto* w = new T(p_Pai);
    w->setObjectName(QString::fromLatin1(p_Nome));
    return w;
}

QLineEdit* SoLeitura(QWidget* p_Pai, const char* p_Nome)
{
    auto* e = Cria<QLineEdit>(p_Pai, p_Nome);
    e->setReadOnly(true);
    return e;
}

void Informa(const QString& p_Texto, int p_IntervaloMs = 0)
{
    ExibeMensagem(0, p_Texto, MSG_INFORMACAO, QString(), QString(), p_IntervaloMs);
}

}  // namespace

bool TFrmLiberarTransacao::JanelaAberta()
{
    return g_Aberta != nullptr;
}

TFrmLiberarTransacao::TFrmLiberarTransacao(QWidget* p_Parent)
    : QDialog(p_Parent)
{
    g_Aberta = this;
    setObjectName(QStringLiteral("FrmLiberarTransacao"));
    setWindowTitle(QStringLiteral("Liberação"));
    DefineTag(this, 0);

    auto* titulo = new QLabel(QStringLiteral("Liberar Transação"), this);
    PCTransacao = Cria<QStackedWidget>(this, "PCTransacao");
    TbShtSolicita = Cria<QWidget>(PCTransacao, "TbShtSolicita");
    TbShtInformar = Cria<QWidget>(PCTransacao, "TbShtInformar");
    PCTransacao->addWidget(TbShtSolicita);
    PCTransacao->addWidget(TbShtInformar);

    QWidget* s = TbShtSolicita;
    LblEdtNumeroTransacaoLiberar = Cria<QLineEdit>(s, "LblEdtNumeroTransacaoLiberar");
    // Six characters, all digits by the validator, keep the number at 999999 or below, so its
    // later toInt() cannot overflow.
    LblEdtNumeroTransacaoLiberar->setMaxLength(6);
    LblEdtNumeroTransacaoLiberar->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), LblEdtNumeroTransacaoLiberar));
    BtnVerificaNumTransacao = Cria<QPushButton>(s, "BtnVerificaNumTransacao");
    BtnVerificaNumTransacao->setText(QStringLiteral("Verificar"));
    BtnSair = Cria<QPushButton>(s, "BtnSair");
    BtnSair->setText(QStringLiteral("Sair"));
    // Push buttons in a QDialog are auto-default, so Enter could press this one. With that
    // switched off, Enter in the number field goes to Verificar instead of leaving the window.
    BtnSair->setAutoDefault(false);
    auto* ls = new QGridLayout(s);
    ls->addWidget(new QLabel(QStringLiteral("Informe o número da transação"), s), 0, 0, 1, 3);
    ls->addWidget(LblEdtNumeroTransacaoLiberar, 1, 0);
    ls->addWidget(BtnVerificaNumTransacao, 1, 1);
    ls->addWidget(BtnSair, 1, 2);

    QWidget* p = TbShtInformar;
    EdtTransacaoNumero = SoLeitura(p, "EdtTransacaoNumero");
    CmbBxSupervisor = Cria<QComboBox>(p, "CmbBxSupervisor");
    EdtUsuario = SoLeitura(p, "EdtUsuario");
    EdtTerminal = SoLeitura(p, "EdtTerminal");
    MmTexto = Cria<QPlainTextEdit>(p, "MmTexto");
    MmTexto->setReadOnly(true);
    ChkLBItens = Cria<QListWidget>(p, "ChkLBItens");
    EdtJustificativa = Cria<QLineEdit>(p, "EdtJustificativa");
    EdtNivelSeguranca = SoLeitura(p, "EdtNivelSeguranca");
    EdtSupervisor = Cria<QLineEdit>(p, "EdtSupervisor");
    EdtSupervisor->setMaxLength(20);
    EdtSupervisor->setToolTip(QStringLiteral("Informe o Nome de Login do Supervisor"));
    EdtSenha = Cria<QLineEdit>(p, "EdtSenha");
    EdtSenha->setEchoMode(QLineEdit::Password);
    EdtSenha->setToolTip(QStringLiteral("Digite a senha do Supervisor"));
    BtBtnLiberarTransacao = Cria<QPushButton>(p, "BtBtnLiberarTransacao");
    BtBtnLiberarTransacao->setText(QStringLiteral("Liberar"));
    BtBtnLiberarTransacao->setToolTip(QStringLiteral("Liberar operação"));
    BtBtnLiberarTransacao->setEnabled(false);
    BtBtnSair = Cria<QPushButton>(p, "BtBtnSair");
    BtBtnSair->setText(QStringLiteral("Sair"));
    BtBtnSair->setAutoDefault(false);

    auto* lp = new QGridLayout(p);
    int l = 0;
    // Puts a label and a field on the current grid row, then moves l to the next row. After the
    // password field on row 10, l is 11; the two buttons below use it without advancing, which
    // keeps them side by side.
    const auto linha = [&](const QString& p_Rotulo, QWidget* p_Campo) {
        lp->addWidget(new QLabel(p_Rotulo, p), l, 0);
        lp->addWidget(p_Campo, l++, 1, 1, 2);
    };
    linha(QStringLiteral("Transação Nº"), EdtTransacaoNumero);
    linha(QStringLiteral("Nível Segurança"), EdtNivelSeguranca);
    linha(QStringLiteral("Usuário:"), EdtUsuario);
    linha(QStringLiteral("Terminal:"), EdtTerminal);
    linha(QStringLiteral("Observação:"), MmTexto);
    lp->addWidget(new QLabel(QStringLiteral("Para autorizar esta solicitação todos os itens pendentes devem estar "
                                            "marcados."),
                             p),
                  l++, 0, 1, 3);
    lp->addWidget(ChkLBItens, l++, 0, 1, 3);
    linha(QStringLiteral("Justificativa:"), EdtJustificativa);
    linha(QStringLiteral("Supervisor para Liberação"), CmbBxSupervisor);
    linha(QStringLiteral("Supervisor:"), EdtSupervisor);
    linha(QStringLiteral("Senha:"), EdtSenha);
    lp->addWidget(BtBtnLiberarTransacao, l, 1);
    lp->addWidget(BtBtnSair, l, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(PCTransacao);

    TimerVerifica = new QTimer(this);
    TimerVerifica->setObjectName(QStringLiteral("TimerVerifica"));
    TimerVerifica->setInterval(IntervaloVerificacaoMs);

    connect(BtnVerificaNumTransacao, &QPushButton::clicked, this, &TFrmLiberarTransacao::VerificaClick);
    connect(BtnSair, &QPushButton::clicked, this, [this] { SairClick(RESULTADO_SAIR_NUMERO); });
    connect(BtBtnSair, &QPushButton::clicked, this, [this] { SairClick(RESULTADO_SAIR); });
    connect(BtBtnLiberarTransacao, &QPushButton::clicked, this, &TFrmLiberarTransacao::LiberarClick);
    connect(TimerVerifica, &QTimer::timeout, this, &TFrmLiberarTransacao::TimerVerificaTimer);
    // Both fields drive the same check, so the release button follows every change, including the
    // login that CarregaTransacao fills in.
    connect(EdtSupervisor, &QLineEdit::textChanged, this, &TFrmLiberarTransacao::HabilitaLiberar);
    connect(EdtSenha, &QLineEdit::textChanged, this, &TFrmLiberarTransacao::HabilitaLiberar);
    ChkLBItens->installEventFilter(this);
}

TFrmLiberarTransacao::~TFrmLiberarTransacao()
{
    // The test keeps an older window's destruction from clearing the pointer of a newer one.
    if (g_Aberta == this)
        g_Aberta = nullptr;
}

void TFrmLiberarTransacao::showEvent(QShowEvent* p_Evento)
{
    QDialog::showEvent(p_Evento);
    // Show events can come again, for instance after the window is restored. This guard makes sure
    // that a second one does not record a second request.
    if (!gv_PrimeiroShow)
        return;
    gv_PrimeiroShow = false;
    // Only the exact text "0" selects query mode; any other text, even an empty one, leads to a
    // new request.
    if (LblEdtNumeroTransacaoLiberar->text() != QLatin1String("0")) {
        if (GeraSolicitacaoLiberacao()) {
            gv_Operacao = TOperacao::opSolicitandoLiberacao;
            PCTransacao->setCurrentWidget(TbShtInformar);
        }
        // If the request could not be made, the window stays on the number page with no operation
        // set. The timer runs all the same, but its step returns at once while EdtTransacaoNumero
        // is empty.
        TimerVerifica->start();
    } else {
        LblEdtNumeroTransacaoLiberar->clear();
        PCTransacao->setCurrentWidget(TbShtSolicita);
        setWindowTitle(QStringLiteral("Consulta Liberação de Transação"));
        gv_Operacao = TOperacao::opLiberandoTransacao;
    }
    AjustaTamanhoJanela();
    if (PCTransacao->currentWidget() == TbShtSolicita)
        LblEdtNumeroTransacaoLiberar->setFocus();
}

// Takes the next number, saves the request under it and then loads it back from the database, so
// the requester sees exactly what a supervisor will see on another workstation. A number of zero
// or less, or a failed save, returns false before anything is loaded.
bool TFrmLiberarTransacao::GeraSolicitacaoLiberacao()
{
    const int numero = TLiberatransacaoCTR::ProximaLiberacao();
    if (numero <= 0)
        return false;
    const bool ok = NoClienteDados([&](TDMClient& c) {
        const TDateTime data = c.RetornaData_Servidor(TDateTime::Hoje(), false);
        // Computer name and login are cut to 20 characters. The request lines are joined with CRLF
        // into one text, which CarregaTransacao splits again.
        return c.GeraSolicitacaoLiberacaoTransacao(numero, data, TInfoConexao::NomeComputador.left(20),
                                                   TUsuarioLogado::NomeLogin.left(20), TiposSupervisor,
                                                   LinhasSolicitacao.join(QStringLiteral("\r\n")));
    });
    if (!ok)
        return false;
    CarregaTransacao(numero);
    return true;
}

// Loads an open request (status "A") and fills the second page from it. When none is found, it
// reports this, empties the number field and leaves the current page showing. On success the page
// changes, and focus goes to the items, or to the supervisor field if there are none.
void TFrmLiberarTransacao::CarregaTransacao(int p_Numero)
{
    gvo_Transacao_A_Liberar =
        TLiberatransacaoCTR::CarregaObjeto(QString::number(p_Numero), QStringLiteral("A"));
    // Cleared so that the caller's value, or one from an earlier load, does not carry over. If the
    // request's first line holds no level number, it stays empty and no justification is demanded.
    Justifica.clear();
    const TLiberatransacaoCTR& t = *gvo_Transacao_A_Liberar;
    if (t.CODLIBERACAO == 0 || t.STATUS != QLatin1String("A")) {
        Informa(QStringLiteral("Número de Transação não localizada ou já liberada."));
        LblEdtNumeroTransacaoLiberar->clear();
        LblEdtNumeroTransacaoLiberar->setFocus();
        return;
    }
    QString texto = t.TEXTO;
    // CRLF is reduced to LF before the split; otherwise each line would keep a trailing carriage
    // return.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    TiposSupervisor = t.TIPOSUPERVISOR;
    // The first line of the text carries the security level. For "12\n/HTitle\n/IItem" it converts
    // to 12, so level 12 is loaded and its supervisor types replace those stored with the request.
    // Text that is not a number converts to 0, and the stored types stay.
    if (!linhas.isEmpty() && linhas[0].trimmed().toInt() > 0) {
        const auto nivel = TUC_NivelSegurancaCTR::CarregaObjeto(QString::number(linhas[0].trimmed().toInt()), QString(),
                                                                QStringLiteral("SUPERVISOR, JUSTIFICA"));
        TiposSupervisor = nivel->SUPERVISOR;
        Justifica = nivel->JUSTIFICA;
    }
    CarregaSupervisorComboBox(CmbBxSupervisor, TiposSupervisor);
    EdtTransacaoNumero->setText(QString::number(t.CODLIBERACAO));
    EdtUsuario->setText(t.USUARIO);
    EdtTerminal->setText(t.TERMINAL);
    // The logged-in user is offered as the supervisor and can be overtyped; the password still has
    // to be entered.
    EdtSupervisor->setText(TUsuarioLogado::NomeLogin);
    MontaItensLiberacao(linhas);
    BtnVerificaNumTransacao->setEnabled(false);
    PCTransacao->setCurrentWidget(TbShtInformar);
    AjustaTamanhoJanela();
    if (ChkLBItens->count() > 0)
        ChkLBItens->setFocus();
    else
        EdtSupervisor->setFocus();
}

// Sorts the request lines by their two-character prefix. Given "12", "/CNote", "/HTitle" and
// "/IItem", the level field shows 12, the memo gets "Note", row 0 is a ticked header and row 1 an
// unticked item. After the first line, a line with any other prefix is dropped.
void TFrmLiberarTransacao::MontaItensLiberacao(const QStringList& p_Linhas)
{
    ChkLBItens->clear();
    MmTexto->clear();
    gv_Headers.clear();
    for (int i = 0; i < p_Linhas.size(); ++i) {
        const QString& linha = p_Linhas[i];
        if (i == 0) {
            EdtNivelSeguranca->setText(linha);
            continue;
        }
        const QString prefixo = linha.left(2);
        const QString resto = linha.mid(2);
        if (prefixo == QLatin1String("/C")) {
            MmTexto->appendPlainText(resto);
            continue;
        }
        QListWidgetItem* item = nullptr;
        if (prefixo == QLatin1String("/H")) {
            item = new QListWidgetItem(resto, ChkLBItens);
            item->setData(PAPEL_CABECALHO, true);
            // Without the user-checkable flag the tick is still drawn but cannot be changed by the
            // user.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            // The item was constructed with the list as its parent, which appends it, so its row
            // is already known here.
            gv_Headers << ChkLBItens->row(item);
        } else if (prefixo == QLatin1String("/I")) {
            item = new QListWidgetItem(resto, ChkLBItens);
        } else if (prefixo == QLatin1String("/S")) {
            item = new QListWidgetItem(QStringLiteral("/") + QString(99, QLatin1Char(',')), ChkLBItens);
        }
        // The remaining rows, from /I and /S, start unticked and must all be ticked before
        // ConfereItensMarcados passes.
        if (item && !item->data(PAPEL_CABECALHO).toBool()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

// Headers are skipped, so a list of headers alone passes. An empty list does not, which means that
// a request without any rows is refused by LiberarClick.
bool TFrmLiberarTransacao::ConfereItensMarcados() const
{
    if (ChkLBItens->count() == 0)
        return false;
    for (int i = 0; i < ChkLBItens->count(); ++i) {
        const QListWidgetItem* item = ChkLBItens->item(i);
        if (!item->data(PAPEL_CABECALHO).toBool() && item->checkState() != Qt::Checked)
            return false;
    }
    return true;
}

void TFrmLiberarTransacao::AjustaTamanhoJanela()
{
    if (PCTransacao->currentWidget() == TbShtInformar) {
        resize(800, 568);
        for (int linha : gv_Headers)
            if (QListWidgetItem* item = ChkLBItens->item(linha))
                item->setData(PAPEL_CABECALHO, true);
    } else {
        resize(570, 128);
    }
    // Centres the window on the usable screen area. With 1920 by 1040 usable pixels from the
    // origin, the centre is (959, 519); subtracting (399, 283), the centre of an 800 by 568
    // window, moves it to (560, 236).
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    update();
}

// Reads the status afresh from the database instead of trusting the loaded object, since another
// workstation may have changed it. When the request is released it also stops the polling and
// tells the user who released it, so callers need show no message of their own.
bool TFrmLiberarTransacao::TransacaoJaLiberada()
{
    // The empty status argument matters: CarregaTransacao passes "A" here, and a released request
    // no longer has that status.
    const auto t = TLiberatransacaoCTR::CarregaObjeto(EdtTransacaoNumero->text(), QString(),
                                                      QStringLiteral("STATUS, SUPERVISOR"));
    if (t->STATUS != QLatin1String("L"))
        return false;
    // Stopped before the message appears, so that another tick cannot announce the same release
    // again.
    TimerVerifica->stop();
    Informa(QStringLiteral("A transação número ") + EdtTransacaoNumero->text() + QStringLiteral(" foi LIBERADA\r\n") +
                QStringLiteral("pelo supervisor ") + t->SUPERVISOR,
            5000);
    return true;
}

// Checks run from the cheapest to the database: ticked items, supervisor login and password,
// justification, then whether the request is already released. Each way out goes through fim.
void TFrmLiberarTransacao::LiberarClick()
{
    LimpaBufferTeclado();
    BtBtnLiberarTransacao->setEnabled(false);
    gv_PodeFecharForm = false;
    // Common ending: recomputes the button state, then either closes with RESULTADO_LIBERADA or
    // restarts the polling. Skipping it on some path would leave the button disabled, and possibly
    // the timer stopped.
    const auto fim = [this] {
        HabilitaLiberar();
        if (gv_PodeFecharForm)
            Fecha(RESULTADO_LIBERADA);
        else
            TimerVerifica->start();
        update();
    };
    if (!ConfereItensMarcados()) {
        Informa(QStringLiteral("Para liberar você deve marcar todos os itens pendentes."));
        ChkLBItens->setFocus();
        return fim();
    }
    int idSupervisor = 0;
    QString codEscrevente;
    if (!ValidaUsuario_E_Senha(EdtSupervisor->text(), EdtSenha->text(), TiposSupervisor, idSupervisor, codEscrevente))
        return fim();
    // Asked only after the supervisor has been accepted, and only when the level's rule is exactly
    // "S". Blanks alone do not count as a justification.
    if (Justifica == QLatin1String("S") && EdtJustificativa->text().trimmed().isEmpty()) {
        Informa(QStringLiteral("É necessário informar a justificativa desta liberação."), 5000);
        EdtJustificativa->setFocus();
        return fim();
    }
    // Polling pauses for the final check and the save. If someone else has released the request
    // meanwhile, the window closes as released and writes nothing.
    TimerVerifica->stop();
    if (TransacaoJaLiberada()) {
        gv_PodeFecharForm = true;
        return fim();
    }
    const int numero = EdtTransacaoNumero->text().toInt();
    const QString supervisor = EdtSupervisor->text().trimmed();
    // The texts of all rows, headers included, go into the audit record after the memo's text.
    QStringList itens;
    for (int i = 0; i < ChkLBItens->count(); ++i)
        itens << ChkLBItens->item(i)->text();
    // The release and its audit row commit together, or not at all.
    const TDMServer::TAuditoriaLiberacao auditoria = TUc_auditoriaCTR::AuditoriaLiberacaoTransacao(
        QStringLiteral("01"), QStringLiteral("LIBERAÇÃO"), QStringLiteral("LIBERAÇÃO"),
        MmTexto->toPlainText() + QStringLiteral("\r\n") + itens.join(QStringLiteral("\r\n")),
        QStringLiteral("Transação liberada pelo Supervisor: ") + supervisor, EdtJustificativa->text(),
        QStringLiteral("Liberação de Transação"), idSupervisor);
    if (gvo_Transacao_A_Liberar) {
        gvo_Transacao_A_Liberar->STATUS = QStringLiteral("L");
        gvo_Transacao_A_Liberar->SUPERVISOR = supervisor;
        gvo_Transacao_A_Liberar->JUSTIFICATIVA = EdtJustificativa->text();
    }
    const bool liberada = NoClienteDados([&](TDMClient& c) {
        return c.GravaLiberacaoTransacao(numero, EdtJustificativa->text(), supervisor, auditoria);
    });
    // If the save fails and the request has not been released elsewhere either, gv_PodeFecharForm
    // stays false, so fim keeps the window open and polling resumes.
    if (liberada) {
        Informa(QStringLiteral("Transação liberada com sucesso!"), 5000);
        gv_PodeFecharForm = true;
    } else if (TransacaoJaLiberada()) {
        // Released on another workstation meanwhile: that release stands, with its own audit row.
        gv_PodeFecharForm = true;
    }
    fim();
}

// An empty field is looked up as number 0 and goes through the same "not found" handling in
// CarregaTransacao.
void TFrmLiberarTransacao::VerificaClick()
{
    const QString numero = LblEdtNumeroTransacaoLiberar->text().trimmed();
    CarregaTransacao(numero.isEmpty() ? 0 : numero.toInt());
}

// Closes the window when a release made elsewhere is seen. The dialog result is RESULTADO_SAIR,
// the same as for leaving, so the tag tells them apart: it is reset to 0 at each step and becomes
// 1 only when the release was found here.
void TFrmLiberarTransacao::TimerVerificaTimer()
{
    DefineTag(this, 0);
    if (EdtTransacaoNumero->text().isEmpty() || !TransacaoJaLiberada())
        return;
    gv_PodeFecharForm = true;
    DefineTag(this, 1);
    Fecha(RESULTADO_SAIR);
}

// In request mode, leaving by a button also hands the request's number to EstornaTransacao, or -1
// when no valid number is on screen. In query mode the request belongs to someone else and is left
// alone.
void TFrmLiberarTransacao::SairClick(int p_Resultado)
{
    gv_PodeFecharForm = true;
    if (gv_Operacao == TOperacao::opSolicitandoLiberacao) {
        bool ok = false;
        const int numero = EdtTransacaoNumero->text().toInt(&ok);
        TLiberatransacaoCTR::EstornaTransacao(ok ? numero : -1);
    }
    Fecha(p_Resultado);
}

// Replaces QDialog's handling so that the timer is stopped and the result is RESULTADO_SAIR.
// Unlike SairClick, it never calls EstornaTransacao.
void TFrmLiberarTransacao::reject()
{
    // Esc leaves the request open.
    gv_PodeFecharForm = true;
    Fecha(RESULTADO_SAIR);
}

// The single way to end the dialog. Callers set gv_PodeFecharForm first, and the timer is stopped
// so that no poll runs after the window has finished.
void TFrmLiberarTransacao::Fecha(int p_Resultado)
{
    TimerVerifica->stop();
    done(p_Resultado);
}

void TFrmLiberarTransacao::closeEvent(QCloseEvent* p_Evento)
{
    // gv_PodeFecharForm starts false, so the title bar's close button is ignored until one of the
    // exit paths has allowed closing.
    if (!gv_PodeFecharForm) {
        p_Evento->ignore();
        return;
    }
    QDialog::closeEvent(p_Evento);
}

// The button needs both fields to be non-blank, but it becomes the default button by the password
// alone, so Enter can release once a password has been typed.
void TFrmLiberarTransacao::HabilitaLiberar()
{
    const bool senha = !EdtSenha->text().trimmed().isEmpty();
    BtBtnLiberarTransacao->setEnabled(!EdtSupervisor->text().trimmed().isEmpty() && senha);
    BtBtnLiberarTransacao->setDefault(senha);
}

bool TFrmLiberarTransacao::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto == ChkLBItens && p_Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(p_Evento)->key();
        // Enter in the item list moves on to the next field. Returning true consumes the key;
        // otherwise the dialog could treat it as a press of its default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}
