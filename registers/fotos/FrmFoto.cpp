/*
 * Shows a client's photo and lets the user replace or delete its file. CarregaFoto sets the path
 * and the first set of buttons; "Nova Foto" starts the live preview, "Capturar" freezes a frame,
 * and "Salvar" writes the picture on display to the path. Pictures reach the screen through
 * MostraImagem, which keeps the copy that is saved. ParaCaptura must run before the window goes
 * away, because the frame handlers hold a pointer to it.
 */
#include "registers/fotos/FrmFoto.h"

#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/principal/FrmPrincipal.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

const QString TITULO = QStringLiteral("DUXOR");

QPushButton* Botao(const char* p_Nome, const QString& p_Texto)
{
    auto* b = new QPushButton(p_Texto);
    b->setObjectName(QLatin1String(p_Nome));
    // In a QDialog, push buttons are auto-default, so Enter could press one of them by accident.
    b->setAutoDefault(false);
    return b;
}

void CentraNaJanelaPrincipal(QWidget* p_Janela)
{
    // Subtracts half the window from the main window's centre: with a centre at (800, 450) and a
    // window of 420 by 400, rect().center() is (209, 199) and the corner goes to (591, 251).
    if (const QWidget* principal = FrmPrincipal(); principal && principal->isVisible())
        p_Janela->move(principal->geometry().center() - p_Janela->rect().center());
}

}  // namespace

TFrmFoto::TFrmFoto(QWidget* p_Pai)
    : QDialog(p_Pai)
{
    setObjectName(QStringLiteral("FrmFoto"));
    setWindowTitle(QStringLiteral("Foto"));

    ImgFoto = new QLabel;
    ImgFoto->setObjectName(QStringLiteral("ImgFoto"));
    ImgFoto->setFixedSize(404, 332);
    // The picture is stretched to the label's 404 by 332, whatever its proportions; m_Imagem keeps
    // the original size for saving.
    ImgFoto->setScaledContents(true);
    ImgFoto->setFrameShape(QFrame::Box);
    ImgFotoVazia = new QLabel(this);
    ImgFotoVazia->setObjectName(QStringLiteral("ImgFotoVazia"));
    ImgFotoVazia->hide();
    BitBtnNovaFoto = Botao("BitBtnNovaFoto", QStringLiteral("Nova Foto"));
    BitBtnGravar = Botao("BitBtnGravar", QStringLiteral("Salvar"));
    BitBtnExcluirFoto = Botao("BitBtnExcluirFoto", QStringLiteral("Excluir"));
    BitBtnSair = Botao("BitBtnSair", QStringLiteral("Sair"));
    BitBtnCapturar = Botao("BitBtnCapturar", QStringLiteral("Capturar"));

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BitBtnNovaFoto, BitBtnCapturar, BitBtnGravar, BitBtnExcluirFoto, BitBtnSair})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImgFoto);
    layout->addLayout(botoes);

    connect(BitBtnNovaFoto, &QPushButton::clicked, this, &TFrmFoto::BitBtnNovaFotoClick);
    connect(BitBtnCapturar, &QPushButton::clicked, this, &TFrmFoto::BitBtnCapturarClick);
    connect(BitBtnGravar, &QPushButton::clicked, this, &TFrmFoto::BitBtnGravarClick);
    connect(BitBtnExcluirFoto, &QPushButton::clicked, this, &TFrmFoto::BitBtnExcluirFotoClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::reject);

    fVideoImage = CriaCamera();
    // Read once, so a camera plugged in later is not found until the window is made again.
    GB_Camera = fVideoImage->Dispositivos();
    BitBtnCapturar->hide();
    BitBtnGravar->hide();
    BitBtnExcluirFoto->hide();
}

TFrmFoto::~TFrmFoto() { ParaCaptura(); }

void TFrmFoto::Registra() { RegistraClasseFormulario<TFrmFoto>(QStringLiteral("TFrmFoto")); }

void TFrmFoto::MostraFotoCliente(const QString& p_Caminho)
{
    TFrmFoto janela;
    janela.CarregaFoto(p_Caminho);
    ExibeModal(janela);
}

void TFrmFoto::CarregaFoto(const QString& p_Caminho)
{
    // Kept even when there is no file yet, since BitBtnGravarClick creates it at this path.
    GB_CaminhoImagem = p_Caminho;
    const QImage foto(p_Caminho);
    // The file's existence decides, not whether it could be decoded: an unreadable image shows
    // nothing but can still be deleted.
    const bool existe = QFile::exists(p_Caminho);
    GB_FotoVazia = !existe;
    if (existe)
        MostraImagem(foto);
    BitBtnNovaFoto->show();
    BitBtnExcluirFoto->setVisible(existe);
    BitBtnCapturar->hide();
    BitBtnGravar->hide();
}

void TFrmFoto::MostraImagem(const QImage& p_Imagem)
{
    m_Imagem = p_Imagem;
    ImgFoto->setPixmap(QPixmap::fromImage(p_Imagem));
}

void TFrmFoto::BitBtnNovaFotoClick()
{
    if (GB_Camera.isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Nenhuma câmera instalada neste computador."), QString(), 0);
        return;
    }
    // Inicia runs an event loop while it waits, so frames may arrive during the call. Without a
    // handler they leave the picture alone, and it stays as it was if the start fails.
    fVideoImage->AoNovoQuadro = nullptr;
    if (fVideoImage->Inicia(GB_Camera.first().trimmed()) != 0) {
        CaixaMensagemSistema(QStringLiteral("Câmera não pode ser iniciada.\r\nVerifique o funcionamento da câmera e a "
                                            "conexão dos cabos."),
                             TITULO, MSG_INFORMACAO);
        return;
    }
    // Frames received during the wait went to no handler, so the latest is fetched here to begin
    // the preview.
    fVideoBitmap = fVideoImage->QuadroAtual();
    MostraImagem(fVideoBitmap);
    fVideoImage->AoNovoQuadro = [this](const QImage& p_Quadro) {
        fVideoBitmap = p_Quadro;
        MostraImagem(p_Quadro);
    };
    BitBtnNovaFoto->hide();
    BitBtnGravar->hide();
    BitBtnExcluirFoto->hide();
    BitBtnCapturar->show();
}

void TFrmFoto::BitBtnCapturarClick()
{
    // The preview freezes on the frame taken; later frames are only kept.
    fVideoImage->AoNovoQuadro = [this](const QImage& p_Quadro) { fVideoBitmap = p_Quadro; };
    fVideoBitmap = fVideoImage->QuadroAtual();
    MostraImagem(fVideoBitmap);
    // The camera goes on running and "Capturar" stays visible, so another click takes a newer
    // frame.
    BitBtnGravar->show();
    BitBtnNovaFoto->show();
}

void TFrmFoto::BitBtnGravarClick()
{
    // Written beside the older photo and put in its place only when whole,
    // so a failed write leaves the client's photo as it was.
    QString erro;
    QSaveFile arquivo(GB_CaminhoImagem);
    // The first step that fails fills erro and skips the rest; an empty erro below means that
    // commit succeeded.
    if (m_Imagem.isNull())
        erro = QStringLiteral("Nenhuma imagem capturada.");
    else if (!arquivo.open(QIODevice::WriteOnly))
        erro = arquivo.errorString();
    else {
        // The format is named because the writer gets a device, not a file name whose extension it
        // could use.
        QImageWriter escritor(&arquivo, "jpg");
        if (!escritor.write(m_Imagem))
            erro = escritor.errorString();
        else if (!arquivo.commit())
            erro = arquivo.errorString();
    }
    if (erro.isEmpty())
        CaixaMensagemSistema(QStringLiteral("Foto gravada com sucesso."), TITULO, MSG_INFORMACAO);
    else
        CaixaMensagemSistema(QStringLiteral("Erro ao gravar foto.\r\n") + erro, TITULO, MSG_ERRO);
    ParaCaptura();
    // The window closes after a failed write too, once the message has been shown.
    accept();
}

void TFrmFoto::BitBtnExcluirFotoClick()
{
    if (ExibeMensagem(0, QStringLiteral("Deseja excluir esta foto?"), MSG_PERGUNTA + MSG_SIM_NAO + MSG_BOTAO_PADRAO_2) !=
        RESP_SIM)
        return;
    if (!QFile::remove(GB_CaminhoImagem))
        return;
    GB_FotoVazia = true;
    MostraImagem(ImgFotoVazia->pixmap().toImage());
    CaixaMensagemSistema(QStringLiteral("Foto excluída com sucesso."), TITULO, MSG_INFORMACAO);
    BitBtnExcluirFoto->hide();
}

void TFrmFoto::ParaCaptura()
{
    if (!fVideoImage)
        return;
    // The handler goes first, so no frame can reach the window while the camera is stopping.
    fVideoImage->AoNovoQuadro = nullptr;
    fVideoImage->Para();
}

void TFrmFoto::showEvent(QShowEvent* e)
{
    // Placed on the first show alone, so a later show keeps the position the user chose.
    // adjustSize comes before centring, which needs the final size.
    if (!m_Mostrada) {
        m_Mostrada = true;
        adjustSize();
        CentraNaJanelaPrincipal(this);
    }
    QDialog::showEvent(e);
}

void TFrmFoto::done(int p_Resultado)
{
    // Both accept and reject pass through here, so "Sair", Esc and the title bar's close button
    // release the camera as "Salvar" does.
    ParaCaptura();
    QDialog::done(p_Resultado);
}
