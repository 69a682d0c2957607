/*
 * Replaces the running program by a newer version. Showing the window derives the file names and
 * starts a one-shot timer; the timer or the button, whichever comes first, runs
 * ExecutaAtualizacao. That reads the archive from the database, writes it to TEMP, unpacks it,
 * looks for the new program file and passes its path to the script. The steps share the gv_
 * fields, so FormCreate and FormShow must have run before an update starts. An update step that
 * fails leaves the window open and idle.
 */
#include "registers/atualizacao/FrmAtualizaModulo.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/system/Zip.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/atualizacao/ScriptAtualizacao.h"
#include "registers/modulos/ArquivoVersao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Framed value field owned by p_Pai. It starts without text, which FormShow and ExecutaAtualizacao
// take to mean that the opener supplied no value.
QLabel* Painel(const char* p_Nome, QWidget* p_Pai)
{
    auto* painel = new QLabel(p_Pai);
    painel->setObjectName(QString::fromLatin1(p_Nome));
    painel->setFrameShape(QFrame::StyledPanel);
    return painel;
}
}  // namespace

TFrmAtualizaModulo::TFrmAtualizaModulo(QWidget* p_Pai)
    : QWidget(p_Pai, Qt::Dialog)
{
    setObjectName(QStringLiteral("FrmAtualizaModulo"));
    setWindowTitle(QStringLiteral("DUXOR Update"));
    auto* raiz = new QVBoxLayout(this);
    LblTitulo = new QLabel(QStringLiteral("ATUALIZAÇÃO DE SISTEMAS - DUXOR"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    raiz->addWidget(LblTitulo);
    auto* texto = new QLabel(QStringLiteral("Existe uma atualização disponível para este módulo.\r\nClique no botão"), this);
    auto* palavra = new QLabel(QStringLiteral("\"Atualizar\""), this);
    auto* fim = new QLabel(QStringLiteral("para iniciar a atualização."), this);
    raiz->addWidget(texto);
    raiz->addWidget(palavra);
    raiz->addWidget(fim);

    BtBtnIniciarAtualizacao = new QPushButton(QStringLiteral("Atualizar"), this);
    BtBtnIniciarAtualizacao->setObjectName(QStringLiteral("BtBtnIniciarAtualizacao"));
    BtBtnIniciarAtualizacao->setToolTip(QStringLiteral("Clique aqui para iniciar a atualização do sistema"));
    raiz->addWidget(BtBtnIniciarAtualizacao);

    PnlAguarde = new QWidget(this);
    PnlAguarde->setObjectName(QStringLiteral("PnlAguarde"));
    auto* aguarde = new QVBoxLayout(PnlAguarde);
    GifProcessando = new QLabel(PnlAguarde);
    GifProcessando->setObjectName(QStringLiteral("GifProcessando"));
    aguarde->addWidget(GifProcessando);
    aguarde->addWidget(new QLabel(QStringLiteral("Aguarde..."), PnlAguarde));
    PnlAguarde->hide();
    raiz->addWidget(PnlAguarde);

    ProgressBarUpdate = new QProgressBar(this);
    ProgressBarUpdate->setObjectName(QStringLiteral("ProgressBarUpdate"));
    ProgressBarUpdate->setRange(0, 100);
    ProgressBarUpdate->setValue(0);
    raiz->addWidget(ProgressBarUpdate);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Módulo"), this), 0, 0);
    PnlModulo = Painel("PnlModulo", this);
    grade->addWidget(PnlModulo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral(" Versão atual"), this), 1, 0);
    PnlVersaoAtual = Painel("PnlVersaoAtual", this);
    grade->addWidget(PnlVersaoAtual, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral(" Nova versão"), this), 2, 0);
    PnlNovaVersao = Painel("PnlNovaVersao", this);
    grade->addWidget(PnlNovaVersao, 2, 1);
    raiz->addLayout(grade);

    TimerAtualiza = new QTimer(this);
    TimerAtualiza->setObjectName(QStringLiteral("TimerAtualiza"));
    // With no click for 15 seconds (15000 ms) the update starts by itself, and only once, because
    // the timer is single-shot.
    TimerAtualiza->setInterval(15000);
    TimerAtualiza->setSingleShot(true);

    connect(TimerAtualiza, &QTimer::timeout, this, [this] { TimerAtualizaTimer(); });
    connect(BtBtnIniciarAtualizacao, &QPushButton::clicked, this, [this] { BtBtnIniciarAtualizacaoClick(); });
    FormCreate();
}

void TFrmAtualizaModulo::Registra()
{
    RegistraClasseFormulario<TFrmAtualizaModulo>(QStringLiteral("TFrmAtualizaModulo"));
}

void TFrmAtualizaModulo::FormCreate()
{
    // The folder name is appended directly, so PastaPrograma() has to end in a separator; the
    // trailing slash here serves the file names appended later in the same way.
    gv_PastaTemp = PastaPrograma() + QStringLiteral("TEMP/");
    gv_ProcessoPrograma = QCoreApplication::applicationPid();
}

void TFrmAtualizaModulo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window is shown again. Without this flag a later one
    // would run FormShow again and restart the countdown.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Reads PnlModulo, so whoever opens the window for another module must fill that panel before
// showing it; left blank, the running executable's own file name is used.
void TFrmAtualizaModulo::FormShow()
{
    gv_NomePrograma = Apara(PnlModulo->text());
    if (gv_NomePrograma.isEmpty())
        gv_NomePrograma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    gv_Atualizar_Arquivo = gv_NomePrograma.toUpper();
    // For "Duxor.exe" the lookup name is "DUXOR.EXE" and the archive "Duxor.ZIP"; only the last
    // extension is dropped, so "a.b.exe" gives "a.b.ZIP".
    gv_ArquivoZip = QFileInfo(gv_NomePrograma).completeBaseName() + QStringLiteral(".ZIP");
    // Without TEMP there is nowhere to put the archive, so the window closes and the countdown
    // does not start.
    if (!CriaPasta(gv_PastaTemp)) {
        close();
        return;
    }
    TimerAtualiza->start();
}

void TFrmAtualizaModulo::TimerAtualizaTimer() { BtBtnIniciarAtualizacaoClick(); }

void TFrmAtualizaModulo::BtBtnIniciarAtualizacaoClick()
{
    // A click before the 15 seconds are over must cancel the countdown, or the timer would start a
    // second update.
    TimerAtualiza->stop();
    ExecutaAtualizacao();
}

// Nothing more happens; the user closes the window and the program ends.
void TFrmAtualizaModulo::AguardaUsuario()
{
    // The animation is missing when its image resource was not found or no update has started yet.
    if (m_Animacao)
        m_Animacao->stop();
    PnlAguarde->hide();
    ProgressBarUpdate->setRange(0, 100);
    ProgressBarUpdate->setValue(0);
    repaint();
}

void TFrmAtualizaModulo::ExecutaAtualizacao()
{
    // AguardaUsuario does not bring the button back, so a window offers a single attempt, whether
    // it succeeds or fails.
    BtBtnIniciarAtualizacao->setEnabled(false);
    BtBtnIniciarAtualizacao->hide();
    PnlAguarde->show();
    if (!m_Animacao && QFile::exists(QStringLiteral(":/imagens/processando.gif"))) {
        m_Animacao = new QMovie(QStringLiteral(":/imagens/processando.gif"), QByteArray(), this);
        GifProcessando->setMovie(m_Animacao);
    }
    if (m_Animacao)
        m_Animacao->start();
    // A range of 0 to 0 makes Qt show a busy bar, as no progress is measured. The repaint is
    // immediate because the work below holds this thread and the event loop cannot draw meanwhile.
    ProgressBarUpdate->setRange(0, 0);
    repaint();

    // The version shown in the panel wins; the database is asked for the latest one only when the
    // panel is blank and a client exists.
    QString versao = Apara(PnlNovaVersao->text());
    if (versao.isEmpty())
        if (TDMClient* cliente = DMClient())
            versao = cliente->RetornaUltimaVersaoModulo(gv_NomePrograma);
    // The row of the version the check found, not whichever row comes first.
    const TArquivoVersao arquivo = LeArquivoVersao(gv_Atualizar_Arquivo, versao);
    // A missing row or a digest that does not match ends the update here, before anything is
    // written to TEMP.
    if (!arquivo.Encontrado || !ArquivoVersaoConfere(arquivo)) {
        AguardaUsuario();
        return;
    }
    {
        // The inner block closes the file before the extraction opens it. Truncating drops what an
        // earlier, perhaps longer, archive of the same name left behind.
        QFile zip(gv_PastaTemp + gv_ArquivoZip);
        // A short write counts as a failure, and the flush brings out errors still hidden in the
        // buffer, such as a full disk. The partial archive is removed so that it cannot be
        // unpacked later.
        if (!zip.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            zip.write(arquivo.Arquivo) != arquivo.Arquivo.size() || !zip.flush()) {
            zip.close();
            zip.remove();
            CaixaMensagemSistema(QStringLiteral("Falha na descompactação do arquivo"), QStringLiteral("DUXOR"),
                                 MSG_ERRO);
            AguardaUsuario();
            return;
        }
    }
    // A failed extraction stops here: swapping in whatever lies in TEMP
    // could leave the workstation with a broken program.
    if (!DescompactaAtualizacao()) {
        AguardaUsuario();
        return;
    }
    // An archive can unpack without errors and still not hold the program, hence this check. The
    // path returned here, not the one asked for, goes to the script.
    const QString novo = LocalizaArquivoSemCaixa(gv_PastaTemp + gv_NomePrograma);
    if (novo.isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Falha na descompactação do arquivo"), QStringLiteral("DUXOR"), MSG_ERRO);
        AguardaUsuario();
        return;
    }
    AguardaUsuario();
    ExibeMensagem(0, QStringLiteral("Transferência completa. O sistema será reinicializado."), MSG_INFORMACAO,
                  QString(), QString(), 3000);
    // The script has to be running before the window closes, since it waits for this process to
    // end. If it cannot be started, the window stays open and the installed program file is left
    // as it was.
    if (!GeraBatAtualizacao(PastaPrograma(), gv_NomePrograma, novo, gv_ProcessoPrograma)) {
        ExibeMensagem(0, QStringLiteral("Não foi possível iniciar a troca do programa pela nova versão."), MSG_ERRO);
        return;
    }
    close();
}

bool TFrmAtualizaModulo::DescompactaAtualizacao()
{
    const QString zip = gv_PastaTemp + gv_ArquivoZip;
    QString motivo;
    // A negative result means failure. Zero passes as success, and an archive without the program
    // is then caught by the search in ExecutaAtualizacao.
    const bool ok = ExtraiArquivosZip(zip, gv_PastaTemp, nullptr, TModoExtracao::Substituindo, &motivo) >= 0;
    if (!ok)
        CaixaMensagemSistema(QStringLiteral("Falha na descompactação do arquivo") +
                                 (motivo.isEmpty() ? QString() : QStringLiteral("\r\n") + motivo),
                             QStringLiteral("DUXOR"), MSG_ERRO);
    // The archive is deleted after a failed extraction too; another attempt writes its own copy.
    QFile::setPermissions(zip, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(zip);
    return ok;
}
