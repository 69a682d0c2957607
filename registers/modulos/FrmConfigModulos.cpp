/*
 * Lists each module with its latest release and installs the selected one on this workstation.
 * FormShow asks UltimasVersoes for the release ids and fills the grid from them; the button takes
 * the selected row's hidden ID_VERSAO to Instala, which reads the archive, checks its digest,
 * writes it as a ZIP, extracts it and creates the desktop shortcut. CDSModulos feeds m_Modelo,
 * which feeds the grid, so the three are taken apart from the grid backwards. Instala leaves the
 * reason of a failed extraction in m_MotivoFalha for the button's message.
 */
#include "registers/modulos/FrmConfigModulos.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/AtalhoAreaTrabalho.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/system/Zip.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/modulos/ArquivoVersao.h"
#include "shell/forms/ModeloGrid.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {

// Uses the shared client, or opens one inside the caller's optional; the reference is then valid
// only while that optional lives.
TDMClient& Cliente(std::optional<TDMClient>& p_Proprio)
{
    TDMClient* cliente = DMClient();
    return cliente ? *cliente : p_Proprio.emplace();
}

const QString TITULO_CAIXA = QStringLiteral("DUXOR");

}  // namespace

TFrmConfigModulos::TFrmConfigModulos(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmConfigModulos"));
    setWindowTitle(QStringLiteral("Módulos do Sistema"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    PnlTitulo = new QLabel(QStringLiteral("Módulos do Sistema"), this);
    PnlTitulo->setObjectName(QStringLiteral("PnlTitulo"));
    BtnExtrairArquivo = new QPushButton(QStringLiteral("Extrair arquivo"), this);
    BtnExtrairArquivo->setObjectName(QStringLiteral("BtnExtrairArquivo"));
    BtnExtrairArquivo->setToolTip(QStringLiteral("Extrair arquivo do Servidor e criar atalho na área de trabalho"));
    topo->addWidget(PnlTitulo, 1);
    topo->addWidget(BtnExtrairArquivo);
    raiz->addLayout(topo);
    DbGrdModulos = new QTableView(this);
    DbGrdModulos->setObjectName(QStringLiteral("DbGrdModulos"));
    DbGrdModulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGrdModulos->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGrdModulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGrdModulos->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(DbGrdModulos, 1);
    connect(BtnExtrairArquivo, &QPushButton::clicked, this, [this] { BtnExtrairArquivoClick(); });
    FormCreate();
}

// The model has no parent, so the form deletes it. The grid is a child widget destroyed later,
// hence it lets go of the model first.
TFrmConfigModulos::~TFrmConfigModulos()
{
    DbGrdModulos->setModel(nullptr);
    delete m_Modelo;
}

void TFrmConfigModulos::Registra()
{
    RegistraClasseFormulario<TFrmConfigModulos>(QStringLiteral("TFrmConfigModulos"));
}

// File names are appended directly to this folder, so it must end with a separator.
void TFrmConfigModulos::FormCreate() { gv_PastaExtracao = PastaPrograma(); }

void TFrmConfigModulos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window reappears; the flag keeps the list from being
    // loaded again.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// UC_VERSAO keeps a row per release; the list and the installation take the
// latest, which is not the first row a join happens to give.
QList<int> TFrmConfigModulos::UltimasVersoes()
{
    std::optional<TDMClient> proprio;
    const auto ds = Cliente(proprio).GetClientDataSet(
        QStringLiteral("SELECT UC_IDMODULO, ID_VERSAO, VERSAO FROM UC_VERSAO ORDER BY ID_VERSAO"));
    QHash<int, std::pair<int, QString>> ultima;
    if (!ds)
        return {};
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        const int modulo = ds->CampoPorNome(QStringLiteral("UC_IDMODULO")).ComoInteiro();
        const int id = ds->CampoPorNome(QStringLiteral("ID_VERSAO")).ComoInteiro();
        const QString versao = ds->CampoPorNome(QStringLiteral("VERSAO")).ComoTexto();
        const auto it = ultima.constFind(modulo);
        // Rows come in ID_VERSAO order, so >= lets the later row win a tie: with ids 10 and 12
        // both at the same version, 12 is kept. A higher id with a lower version does not replace
        // the one held.
        if (it == ultima.constEnd() || TDMServer::ComparaVersao(versao, it->second) >= 0)
            ultima.insert(modulo, {id, versao});
    }
    QList<int> ids;
    // Iterating a QHash gives its values, here the id and version pairs, in no fixed order;
    // FormShow's query does the sorting.
    for (const auto& [id, versao] : std::as_const(ultima))
        ids << id;
    return ids;
}

void TFrmConfigModulos::FormShow()
{
    // With no ids the query uses "1 = 0", since an empty IN list is not valid SQL; the grid then
    // shows its columns without rows.
    QStringList ids;
    for (const int id : UltimasVersoes())
        ids << QString::number(id);
    std::optional<TDMClient> proprio;
    auto ds = Cliente(proprio).GetClientDataSet(
        QStringLiteral("SELECT M.UC_IDMODULO AS ID, M.NOMEMODULO AS MODULO, M.NOMEEXECUTAVEL AS EXECUTAVEL, "
                       "V.VERSAO, V.ID_VERSAO FROM UC_MODULOS M JOIN UC_VERSAO V ON (M.UC_IDMODULO = "
                       "V.UC_IDMODULO) WHERE ") +
        (ids.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("V.ID_VERSAO IN (") + ids.join(QStringLiteral(", ")) + QLatin1Char(')')) +
        QStringLiteral(" ORDER BY M.UC_IDMODULO"));
    // The old model points into the old data set, so the grid is detached and the model deleted
    // before CDSModulos is replaced.
    DbGrdModulos->setModel(nullptr);
    delete m_Modelo;
    m_Modelo = nullptr;
    CDSModulos = std::move(ds);
    if (!CDSModulos)
        return;
    m_Modelo = new TModeloGrid(CDSModulos.get());
    if (TCampoMemoria* id = CDSModulos->ProcuraCampo(QStringLiteral("ID_VERSAO"))) {
        // Hidden from the clerk but kept in the data set, where the button reads it.
        m_Modelo->Campo(id->Indice()).visivel = false;
        m_Modelo->AtualizaColunas();
    }
    DbGrdModulos->setModel(m_Modelo);
    // Also makes the first row current, so the button has a row to work on at once.
    if (!CDSModulos->Vazio())
        DbGrdModulos->selectRow(0);
}

// The answer and p_Extraiu together give three outcomes: false is a failure the caller reports,
// true with p_Extraiu true is an installation, and true with p_Extraiu false means that nothing
// was installed and the caller stays silent.
bool TFrmConfigModulos::Instala(const QString& p_Executavel, const QString& p_Modulo, int p_IdVersao,
                                bool& p_Extraiu)
{
    p_Extraiu = false;
    // The archive takes the executable's name: "CAIXA.EXE" is written as "CAIXA.ZIP".
    const QString nomeZip = QFileInfo(p_Executavel).completeBaseName() + QStringLiteral(".ZIP");
    const TArquivoVersao versao = LeArquivoVersao(p_IdVersao);
    if (!versao.Encontrado)
        return true;  // nothing to install: back to idle without a message
    if (!ArquivoVersaoConfere(versao))
        return true;  // the refusal was shown; nothing written
    AtualizaMensagemProcessando(QStringLiteral("Preparando para copiar..."));
    const QString zip = gv_PastaExtracao + nomeZip;
    {
        // The inner block closes the file before the extraction opens it. A short write or a
        // failed flush, as on a full disk, counts as failure.
        QFile saida(zip);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            saida.write(versao.Arquivo) != versao.Arquivo.size() || !saida.flush())
            return false;
    }
    AtualizaMensagemProcessando(QStringLiteral("Descompactando arquivo..."));
    QStringList recusados;
    if (ExtraiArquivosZip(zip, gv_PastaExtracao, &recusados, TModoExtracao::Substituindo, &m_MotivoFalha) < 0) {
        // An archive refused for its entries is not kept either.
        if (!recusados.isEmpty())
            QFile::remove(zip);
        return false;
    }
    AtualizaMensagemProcessando(QStringLiteral("Criando atalho..."));
    // The archive may spell the executable in another letter case than the register, so the
    // shortcut points to the name found on disk, or to the registered one when none is found.
    QString alvo = LocalizaArquivoSemCaixa(gv_PastaExtracao + p_Executavel);
    if (alvo.isEmpty())
        alvo = gv_PastaExtracao + p_Executavel;
    const QString nome = Apara(p_Modulo).isEmpty() ? p_Executavel : Apara(p_Modulo);
    if (!CriaAtalhoAreaTrabalho(alvo, gv_PastaExtracao, nome))
        return false;
    // Set only once the shortcut exists, so the success message covers both the extraction and the
    // shortcut.
    p_Extraiu = true;
    QFile::remove(zip);
    return true;
}

void TFrmConfigModulos::BtnExtrairArquivoClick()
{
    if (!CDSModulos || !CDSModulos->Ativo() || CDSModulos->Vazio())
        return;
    const QModelIndex atual = DbGrdModulos->currentIndex();
    // The grid's row is mapped back to the data set's own order, and records count from 1: source
    // row 0 is record 1. Without a current row, the data set's present record is used.
    if (atual.isValid() && m_Modelo)
        CDSModulos->DefineNumeroRegistro(m_Modelo->mapToSource(atual).row() + 1);
    const QString executavel = Apara(CDSModulos->CampoPorNome(QStringLiteral("EXECUTAVEL")).ComoTexto());
    const QString modulo = CDSModulos->CampoPorNome(QStringLiteral("MODULO")).ComoTexto();
    const int idVersao = CDSModulos->CampoPorNome(QStringLiteral("ID_VERSAO")).ComoInteiro();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    BtnExtrairArquivo->setEnabled(false);
    DbGrdModulos->setEnabled(false);
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Carregando arquivo...")));
    bool extraiu = false;
    bool ok = false;
    // Cleared so that a failure before the extraction doesn't show the reason of an earlier
    // attempt.
    m_MotivoFalha.clear();
    // An exception becomes an ordinary failure, so the lines below still restore the cursor and
    // enable the controls again.
    try {
        ok = Instala(executavel, modulo, idVersao, extraiu);
    } catch (const std::exception&) {
        ok = false;
    }
    QApplication::restoreOverrideCursor();
    // The progress window is destroyed before the result box appears.
    progresso.reset();
    if (!ok)
        CaixaMensagemSistema(QStringLiteral("Falha na descompactação do arquivo") +
                                 (m_MotivoFalha.isEmpty() ? QString() : QStringLiteral("\r\n") + m_MotivoFalha),
                             TITULO_CAIXA, MSG_ERRO);
    else if (extraiu)
        CaixaMensagemSistema(QStringLiteral("Arquivo extraido com sucesso na pasta\r\n") + gv_PastaExtracao,
                             TITULO_CAIXA, MSG_INFORMACAO);
    BtnExtrairArquivo->setEnabled(true);
    DbGrdModulos->setEnabled(true);
}
