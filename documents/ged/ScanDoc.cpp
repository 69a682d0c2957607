/*
 * Runs a scan through SANE and saves its images as TIFF pages. ScannearGED drives it:
 * ScannerConfigurado picks the device, TDispositivo opens it and sets source, mode and resolution,
 * then each round of the loop starts an image, reads it with LeImagem, reduces it with Converte
 * and writes the file. Settings and results are static members of TScanDoc shared by its objects,
 * so a caller sets them before a pass and reads the page list before the next pass clears it. The
 * constructor starts SANE and the destructor ends it, so device calls belong within an object's
 * life.
 */
#include "documents/ged/ScanDoc.h"

#include "core/state/CatalogoConfiguracoes.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>
#include <vector>

namespace {

QString Texto(SANE_Status p_Status)
{
    return QString::fromLocal8Bit(sane_strstatus(p_Status));
}

// Raises EScanner for every status but GOOD. Normal ends, such as the end of an image or an empty
// feeder, must be tested before this call, as LeImagem and ScannearGED do.
void Verifica(SANE_Status p_Status, const QString& p_Acao)
{
    if (p_Status != SANE_STATUS_GOOD)
        throw EScanner(p_Acao + QStringLiteral(": ") + Texto(p_Status));
}

// The open device, closed on every path.
class TDispositivo {
public:
    explicit TDispositivo(const QString& p_Nome)
    {
        // The temporary byte array lives until the whole expression ends, so the name is still
        // valid inside sane_open. If the open fails, the constructor throws and the destructor
        // does not run, so no null handle is closed.
        Verifica(sane_open(p_Nome.toLocal8Bit().constData(), &m_Handle), QStringLiteral("Erro ao abrir o scanner"));
    }
    ~TDispositivo()
    {
        // SANE wants sane_cancel to end a scan even after its last image was read; here it also
        // stops one cut short by an exception.
        sane_cancel(m_Handle);
        sane_close(m_Handle);
    }
    SANE_Handle Handle() const { return m_Handle; }

    // Finds an option by its SANE name, since the index differs between devices. Answers -1 when
    // there is none that can be set now; callers test for an index above 0.
    int Opcao(const char* p_Nome) const
    {
        // Option 0 holds the number of options, so the search begins at 1, and a null descriptor
        // marks the end.
        for (SANE_Int i = 1;; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, i);
            if (!d)
                return -1;
            if (d->name && std::strcmp(d->name, p_Nome) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) &&
                SANE_OPTION_IS_SETTABLE(d->cap))
                return i;
        }
    }
    // Empty when the option is not limited to a list of strings. The list itself ends with a null
    // pointer.
    QStringList Valores(int p_Opcao) const
    {
        QStringList valores;
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, p_Opcao);
        if (d && d->constraint_type == SANE_CONSTRAINT_STRING_LIST)
            for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s)
                valores << QString::fromLocal8Bit(*s);
        return valores;
    }
    QString LeTexto(int p_Opcao) const
    {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, p_Opcao);
        std::vector<char> valor(size_t(d->size) + 1, '\0');
        Verifica(sane_control_option(m_Handle, p_Opcao, SANE_ACTION_GET_VALUE, valor.data(), nullptr),
                 QStringLiteral("Erro ao ler opção do scanner"));
        return QString::fromLocal8Bit(valor.data());
    }
    void DefineTexto(int p_Opcao, const QString& p_Valor)
    {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, p_Opcao);
        QByteArray valor = p_Valor.toLocal8Bit();
        // The backend may write the value it settled on back into this buffer, up to d->size
        // bytes, so it is at least that long. "Gray" needs 5 bytes with its zero; for a size of 32
        // it gets 32.
        valor.resize(std::max<qsizetype>(d->size, valor.size() + 1), '\0');
        Verifica(sane_control_option(m_Handle, p_Opcao, SANE_ACTION_SET_VALUE, valor.data(), nullptr),
                 QStringLiteral("Erro ao definir opção do scanner"));
    }
    double LeNumero(int p_Opcao) const
    {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, p_Opcao);
        SANE_Word valor = 0;
        Verifica(sane_control_option(m_Handle, p_Opcao, SANE_ACTION_GET_VALUE, &valor, nullptr),
                 QStringLiteral("Erro ao ler opção do scanner"));
        // A fixed option holds 16.16 values: 300 dpi is 300 * 65536 = 19660800 and must be scaled
        // back, while an integer option holds 300 itself.
        return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(valor) : double(valor);
    }
    void DefineNumero(int p_Opcao, double p_Valor)
    {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_Handle, p_Opcao);
        SANE_Word valor = d->type == SANE_TYPE_FIXED ? SANE_FIX(p_Valor) : SANE_Word(p_Valor);
        // The null last argument means that rounding by the device is not reported here, so a
        // caller who needs the real value reads it back with LeNumero.
        Verifica(sane_control_option(m_Handle, p_Opcao, SANE_ACTION_SET_VALUE, &valor, nullptr),
                 QStringLiteral("Erro ao definir opção do scanner"));
    }

private:
    SANE_Handle m_Handle = nullptr;
};

// Enables the form again however the pass ends.
class THabilitaAoFim {
public:
    explicit THabilitaAoFim(QWidget* p_Form)
        : m_Form(p_Form)
    {
        if (m_Form)
            m_Form->setEnabled(false);
    }
    ~THabilitaAoFim()
    {
        if (m_Form)
            m_Form->setEnabled(true);
    }

private:
    QWidget* m_Form;
};

// Tells from the source's name whether to go on asking for pages: "ADF Duplex" does, "Flatbed" or
// an empty name does not.
bool EhAlimentador(const QString& p_Fonte)
{
    return p_Fonte.contains(QLatin1String("ADF"), Qt::CaseInsensitive) ||
           p_Fonte.contains(QLatin1String("Feeder"), Qt::CaseInsensitive) ||
           p_Fonte.contains(QLatin1String("Alimentador"), Qt::CaseInsensitive);
}

// One image of the device, as the device frames it.
QImage LeImagem(SANE_Handle p_Handle)
{
    // Asked after sane_start, when the values describe the image being sent and are no longer an
    // estimate.
    SANE_Parameters p;
    Verifica(sane_get_parameters(p_Handle, &p), QStringLiteral("Erro ao ler a imagem do scanner"));
    // Devices that send red, green and blue as separate frames are refused, because the loop below
    // expects the complete samples of a row together.
    if ((p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB) || !p.last_frame ||
        (p.depth != 1 && p.depth != 8 && p.depth != 16))
        throw EScanner(QStringLiteral("Formato de imagem do scanner não suportado."));
    QByteArray dados;
    std::vector<SANE_Byte> bloco(1 << 16);
    for (;;) {
        SANE_Int lidos = 0;
        const SANE_Status s = sane_read(p_Handle, bloco.data(), SANE_Int(bloco.size()), &lidos);
        // The end of the image arrives as a status, which Verifica would raise as an error.
        if (s == SANE_STATUS_EOF)
            break;
        Verifica(s, QStringLiteral("Erro ao ler a imagem do scanner"));
        dados.append(reinterpret_cast<const char*>(bloco.data()), lidos);
    }
    const int largura = p.pixels_per_line;
    const int porLinha = p.bytes_per_line;
    // SANE gives -1 lines when the height is not known beforehand. The rows are then counted from
    // the data: 250000 bytes at 1000 per line make 250, and a partial last row is dropped.
    const int linhas = p.lines > 0 ? p.lines : (porLinha > 0 ? int(dados.size() / porLinha) : 0);
    if (largura <= 0 || linhas <= 0 || dados.size() < qsizetype(porLinha) * linhas)
        throw EScanner(QStringLiteral("O scanner não entregou a imagem inteira."));
    const bool cor = p.format == SANE_FRAME_RGB;
    QImage imagem(largura, linhas, cor ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    for (int y = 0; y < linhas; ++y) {
        // Source rows are porLinha bytes apart and QImage pads its own to 4 bytes, so both are
        // addressed row by row; one block copy could skew the picture.
        const auto* origem = reinterpret_cast<const uchar*>(dados.constData()) + qsizetype(y) * porLinha;
        uchar* destino = imagem.scanLine(y);
        const int amostras = largura * (cor ? 3 : 1);
        // A 16-bit sample keeps its high byte: 0xABCD becomes 0xAB. In a 1-bit row, pixel 10 lies
        // in byte 1 under the mask 0x80 >> 2 = 0x20.
        for (int i = 0; i < amostras; ++i) {
            if (p.depth == 8)
                destino[i] = origem[i];
            else if (p.depth == 16)
                destino[i] = uchar(reinterpret_cast<const quint16*>(origem)[i] >> 8);
            else  // 1 bit: 1 is black
                destino[i] = (origem[i / 8] & (0x80 >> (i % 8))) ? 0 : 255;
        }
    }
    return imagem;
}

// "CL": 24-bit colour; "PB": grey in 16 levels (0x00, 0x11, ... 0xFF).
QImage Converte(const QImage& p_Imagem, const QString& p_Cor)
{
    if (p_Cor == QLatin1String("CL"))
        return p_Imagem.convertToFormat(QImage::Format_RGB888);
    // Any value but "CL" ends here. A sample of 200 gives 200 >> 4 = 12 and 12 * 17 = 204, and 255
    // gives 15 * 17 = 255, so white stays white.
    QImage cinza = p_Imagem.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < cinza.height(); ++y) {
        uchar* linha = cinza.scanLine(y);
        for (int x = 0; x < cinza.width(); ++x)
            linha[x] = uchar((linha[x] >> 4) * 17);
    }
    return cinza;
}

// Writes the answers into p_Opcoes only on OK; after a cancel the struct is as it came. The
// resolution box clamps its value, so 30 is shown, and returned, as 50.
bool DialogoPadrao(TOpcoesDispositivo& p_Opcoes)
{
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("FrmOpcoesScanner"));
    dlg.setWindowTitle(QStringLiteral("Opções do Scanner"));
    auto* fonte = new QComboBox(&dlg);
    fonte->setObjectName(QStringLiteral("CmbBxFonte"));
    fonte->addItems(p_Opcoes.fontes);
    fonte->setCurrentText(p_Opcoes.fonte);
    auto* modo = new QComboBox(&dlg);
    modo->setObjectName(QStringLiteral("CmbBxModo"));
    modo->addItems(p_Opcoes.modos);
    modo->setCurrentText(p_Opcoes.modo);
    auto* resolucao = new QSpinBox(&dlg);
    resolucao->setObjectName(QStringLiteral("SpnBxResolucao"));
    resolucao->setRange(50, 1200);
    resolucao->setValue(p_Opcoes.resolucao);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Origem"), fonte);
    form->addRow(QStringLiteral("Modo"), modo);
    form->addRow(QStringLiteral("Resolução (DPI)"), resolucao);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addLayout(form);
    layout->addWidget(botoes);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    p_Opcoes.fonte = fonte->currentText();
    p_Opcoes.modo = modo->currentText();
    p_Opcoes.resolucao = resolucao->value();
    return true;
}

}  // namespace

TScanDoc::TScanDoc()
{
    SANE_Int versao = 0;
    // A failed start is not raised. m_Iniciado stays false, the device list then counts as empty
    // and sane_exit is not called.
    m_Iniciado = sane_init(&versao, nullptr) == SANE_STATUS_GOOD;
}

TScanDoc::~TScanDoc()
{
    if (m_Iniciado)
        sane_exit();
}

// The array belongs to SANE, so the names are copied out and nothing is freed. SANE_FALSE asks for
// network devices too. A failed query gives an empty list.
QStringList TScanDoc::Dispositivos()
{
    QStringList nomes;
    const SANE_Device** lista = nullptr;
    if (sane_get_devices(&lista, SANE_FALSE) == SANE_STATUS_GOOD && lista)
        for (const SANE_Device** d = lista; *d; ++d)
            nomes << QString::fromLocal8Bit((*d)->name);
    return nomes;
}

// Sets NomeDispositivo anew at each call, and ScannearGED calls it first, so a pass goes by the
// saved setting and not by the name left there before.
bool TScanDoc::ScannerConfigurado()
{
    const QStringList dispositivos = m_Iniciado ? Dispositivos() : QStringList();
    if (dispositivos.isEmpty()) {
        NomeDispositivo.clear();
        ExibeMensagem(0, QStringLiteral("Nenhum scanner configurado neste computador."), MSG_INFORMACAO);
        return false;
    }
    const QString escolhido = TConfiguracaoCTR::LeConfiguracao(CatalogoConfiguracoes::NOME_SCANNER);
    NomeDispositivo = dispositivos.contains(escolhido) ? escolhido : dispositivos.first();
    return true;
}

bool TScanDoc::SelecionaScanner()
{
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("FrmSelecionaScanner"));
    dlg.setWindowTitle(QStringLiteral("Selecione o Scanner"));
    auto* lista = new QListWidget(&dlg);
    lista->setObjectName(QStringLiteral("LstBxScanners"));
    lista->addItems(m_Iniciado ? Dispositivos() : QStringList());
    const auto achados = lista->findItems(NomeDispositivo, Qt::MatchExactly);
    if (!achados.isEmpty())
        lista->setCurrentItem(achados.first());
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(lista);
    layout->addWidget(botoes);
    if (ExibeModal(dlg) != QDialog::Accepted || !lista->currentItem())
        return false;
    NomeDispositivo = lista->currentItem()->text();
    return true;
}

bool TScanDoc::ScannearGED(bool& p_PodeFechar)
{
    // Reset before the device check, so that a pass which ends early does not show the pages of
    // the one before.
    UltimaImagem = -1;
    ArquivosUltimaPassada.clear();
    p_PodeFechar = true;
    if (!ScannerConfigurado())
        return false;
    // Declared before the device, hence destroyed after it: the scanner is closed first and the
    // form enabled next, on a return or an exception.
    THabilitaAoFim habilita(FormDesabilitar);
    TDispositivo dispositivo(NomeDispositivo);

    QString cor = Cor;
    int dpi = DPI;
    const int opFonte = dispositivo.Opcao(SANE_NAME_SCAN_SOURCE);
    const int opModo = dispositivo.Opcao(SANE_NAME_SCAN_MODE);
    const int opResolucao = dispositivo.Opcao(SANE_NAME_SCAN_RESOLUTION);
    QString modo = cor == QLatin1String("CL") ? QStringLiteral(SANE_VALUE_SCAN_MODE_COLOR)
                                              : QStringLiteral(SANE_VALUE_SCAN_MODE_GRAY);
    QString fonte = opFonte > 0 ? dispositivo.LeTexto(opFonte) : QString();
    if (MostraInterface) {
        TOpcoesDispositivo opcoes;
        opcoes.fontes = opFonte > 0 ? dispositivo.Valores(opFonte) : QStringList();
        opcoes.modos = opModo > 0 ? dispositivo.Valores(opModo) : QStringList();
        opcoes.fonte = fonte;
        opcoes.modo = modo;
        opcoes.resolucao = dpi;
        if (!(DialogoOpcoes ? DialogoOpcoes(opcoes) : DialogoPadrao(opcoes)))
            return true;  // cancelled in the dialog: a pass without images
        fonte = opcoes.fonte;
        modo = opcoes.modo;
        dpi = opcoes.resolucao;
        // The files follow the mode chosen in the dialog: any mode but colour is saved in grey
        // levels. The static Cor keeps its value.
        cor = modo == QLatin1String(SANE_VALUE_SCAN_MODE_COLOR) ? QStringLiteral("CL") : QStringLiteral("PB");
    }
    // A device may change its other options with the source, so the source is set first and the
    // list of modes is read after it.
    if (opFonte > 0 && !fonte.isEmpty())
        dispositivo.DefineTexto(opFonte, fonte);
    if (opModo > 0 && dispositivo.Valores(opModo).contains(modo))
        dispositivo.DefineTexto(opModo, modo);
    double resolucao = dpi;
    if (opResolucao > 0) {
        dispositivo.DefineNumero(opResolucao, dpi);
        // The device may settle on another resolution than the one asked for; the value read back
        // is what the TIFF must state for the page to print at its true size.
        resolucao = dispositivo.LeNumero(opResolucao);
    }
    // One inch is 0.0254 m, and adding 0.5 rounds: 100 dpi gives 3937.5 and is cut to 3937.
    const int pontosPorMetro = int(resolucao / 0.0254 + 0.5);
    const bool alimentador = EhAlimentador(fonte);

    for (int n = 0;; ++n) {
        const SANE_Status s = sane_start(dispositivo.Handle());
        // An empty feeder ends the pass normally only after a first page; with no page at all it
        // goes to Verifica as an error.
        if (s == SANE_STATUS_NO_DOCS && n > 0)
            break;
        Verifica(s, QStringLiteral("Erro ao digitalizar"));
        QImage imagem = Converte(LeImagem(dispositivo.Handle()), cor);
        imagem.setDotsPerMeterX(pontosPorMetro);
        imagem.setDotsPerMeterY(pontosPorMetro);
        if (Visualizador)
            Visualizador->setPixmap(QPixmap::fromImage(imagem));
        QString arquivo = PadraoArquivo;
        arquivo.replace(QRegularExpression(QStringLiteral("\\.TIF$"), QRegularExpression::CaseInsensitiveOption),
                        QLatin1Char('_') + QString::number(n) + QStringLiteral(".TIF"));
        if (!imagem.save(arquivo, "TIFF"))
            throw EScanner(QStringLiteral("Não foi possível gravar a página digitalizada: ") + arquivo);
        ArquivosUltimaPassada << arquivo;
        UltimaImagem = n;
        // A flatbed would scan the same sheet again without end, so only a feeder goes round once
        // more.
        if (!alimentador)
            break;
    }
    p_PodeFechar = ArquivosUltimaPassada.isEmpty();
    return true;
}
