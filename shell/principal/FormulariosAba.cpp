/*
 * Opens forms as tabs of the main window or as windows of their own, and closes the tabs. The page
 * list and the tab bar run in parallel: page i belongs to tab i, so whatever adds or removes one
 * must do the same to the other. AbreFormularioAba first asks VerificaAberturaFormulario, then
 * builds the page. The class name, Tag and HelpContext it leaves on the form are what the next
 * check reads to count instances and find exclusive forms.
 */
#include "shell/principal/FormulariosAba.h"

#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/janelas/FormularioModal.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

const QString DICA_ABA = QStringLiteral(
    "Fechar formulário (Ctrl + W)\r\nNovo formulário (Ctrl + N)\r\nMudar de formulário (Ctrl + Tab)");

namespace {
// Not owned, and null until DefineJanelaPrincipalAbas is called; each use here tests it, so
// without a main window icons are left out and permissions are denied.
IJanelaPrincipalAbas* g_Janela = nullptr;

// Values of a form's HelpContext, not form numbers: 900 marks a form opened as exclusive, 1 a form
// that may be open only once.
constexpr int CONTEXTO_EXCLUSIVO = 900;
constexpr int CONTEXTO_UMA_INSTANCIA = 1;

void Caixa(const QString& p_Texto)
{
    CaixaMensagemSistema(p_Texto, QStringLiteral("DUXOR"), MSG_INFORMACAO);
}

bool EhRelatorio(int p_Numero) { return p_Numero >= 500 && p_Numero <= 599; }
// Both ends are left out, so 901 to 999 are exclusive by number, while 900 and 1000 are not.
bool EhExclusivo(int p_Numero) { return p_Numero > 900 && p_Numero < 1000; }

// The form's class name as registered: the name the opener asked for.
QString ClasseDoFormulario(const QWidget* p_Formulario)
{
    // AbreFormularioAba and CriaFormularioJanela set this property; the C++ class name serves only
    // forms created elsewhere.
    const QVariant v = p_Formulario->property("ClasseFormulario");
    return v.isValid() ? v.toString() : QString::fromLatin1(p_Formulario->metaObject()->className());
}

// The title image of a register form gets the action's icon.
void DecoraImagemCadastro(QWidget* p_Formulario, int p_IndiceImagem)
{
    auto* imagem = p_Formulario->findChild<QLabel*>(QStringLiteral("ImgCadastro"));
    if (!imagem)
        return;
    // Cleared first, so an index outside the list leaves the image empty instead of showing the
    // old one.
    imagem->clear();
    TListaImagens* lista = g_Janela ? g_Janela->Imagens32() : nullptr;
    if (p_IndiceImagem >= 0 && lista && p_IndiceImagem < lista->Quantidade())
        imagem->setPixmap(lista->Imagem(p_IndiceImagem).pixmap(32, 32));
}

// On a screen lower than 768 the form keeps 768 lines and is scaled to fit.
void AjustaTelaBaixa(QWidget* p_Formulario)
{
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela || tela->geometry().height() >= 768)
        return;
    const int altura = tela->geometry().height();
    p_Formulario->resize(tela->geometry().width(), 768);
    // The scale is a whole percentage. For a height of 600: (600 - 768) / 768 * 100 + 100 =
    // 78.125, rounded to 78, and a 10-point font becomes 7.8.
    const int escala = int(std::lround((altura - 768) / 768.0 * 100 + 100));
    QFont fonte = p_Formulario->font();
    // A font set in pixels reports a point size of -1 and is left unscaled.
    if (fonte.pointSizeF() > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * escala / 100.0);
    p_Formulario->setFont(fonte);
    p_Formulario->move(0, 0);
}

void RemovePagina(QStackedWidget* p_ListaPaginas, QTabBar* p_BarraAbas, QWidget* p_Pagina)
{
    // The index is read while the page is still in the list, since it also tells which tab to
    // remove. removeWidget does not free the page, hence the delete.
    const int i = p_ListaPaginas->indexOf(p_Pagina);
    if (i >= 0 && i < p_BarraAbas->count())
        p_BarraAbas->removeTab(i);
    p_ListaPaginas->removeWidget(p_Pagina);
    delete p_Pagina;
}
}  // namespace

TPaginaFormulario::TPaginaFormulario(QWidget* p_Dono)
    : QWidget(p_Dono)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

void TPaginaFormulario::DefineFormulario(QWidget* p_Formulario)
{
    m_Formulario = p_Formulario;
    // The layout makes the form a child of the page, so deleting the page frees the form too.
    layout()->addWidget(p_Formulario);
}

void DefineJanelaPrincipalAbas(IJanelaPrincipalAbas* p_Janela) { g_Janela = p_Janela; }
IJanelaPrincipalAbas* JanelaPrincipalAbas() { return g_Janela; }

QWidget* FormularioDaPagina(QWidget* p_Pagina)
{
    auto* pagina = qobject_cast<TPaginaFormulario*>(p_Pagina);
    return pagina ? pagina->Formulario() : nullptr;
}

QString LegendaAba(const QString& p_Titulo, int p_NumeroFormulario)
{
    // Without a positive number the title stands alone; "Pessoas" with 120 becomes "Pessoas  [ 120
    // ]" followed by blanks.
    if (p_NumeroFormulario <= 0)
        return p_Titulo;
    return p_Titulo + QStringLiteral("  [ ") + QString::number(p_NumeroFormulario) + QStringLiteral(" ]       ");
}

// True lets the caller create the form. False means the user was already answered, by a message,
// by the question or by a switch to an open page, so the caller just returns. The order matters:
// single-instance forms are settled during the scan, then exclusivity, then the limit, and the
// question comes last.
bool VerificaAberturaFormulario(const QString& p_Classe, int p_NumeroFormulario, QStackedWidget* p_ListaPaginas,
                                bool p_Exclusivo, const QString& p_AcaoNovoFormulario, int p_MaximoFormularios,
                                bool p_ExibeMsgLimite)
{
    if (!ClasseFormularioRegistrada(p_Classe)) {
        Caixa(QStringLiteral("Formulário não disponível"));
        return false;
    }
    int paginas = 0;
    int instancias = 0;
    QWidget* ultimaInstancia = nullptr;
    QString tituloInstancia;
    bool somenteRelatorios = true;
    bool exclusivoAberto = false;
    QString tituloExclusivo;
    for (int i = 0; i < p_ListaPaginas->count(); ++i) {
        QWidget* pagina = p_ListaPaginas->widget(i);
        QWidget* form = FormularioDaPagina(pagina);
        ++paginas;
        if (!form)
            continue;
        if (ClasseDoFormulario(form).compare(p_Classe, Qt::CaseInsensitive) == 0) {
            ++instancias;
            ultimaInstancia = pagina;
            tituloInstancia = form->windowTitle();
            // Goes to the open form without a message, before exclusivity or the limit is looked
            // at.
            if (HelpContext(form) == CONTEXTO_UMA_INSTANCIA) {
                p_ListaPaginas->setCurrentWidget(pagina);
                return false;
            }
        }
        const int numero = Tag(form);
        if (!EhRelatorio(numero))
            somenteRelatorios = false;
        if (!exclusivoAberto && (EhExclusivo(numero) || HelpContext(form) == CONTEXTO_EXCLUSIVO)) {
            exclusivoAberto = true;
            tituloExclusivo = form->windowTitle();
        }
    }
    // Reports, numbers 500 to 599, may be opened beside an exclusive form.
    if (exclusivoAberto && EhRelatorio(p_NumeroFormulario))
        exclusivoAberto = false;
    // Cancels the exception below for reports: a form asked for with p_Exclusivo needs an empty
    // page list, while one exclusive by its number tolerates open reports.
    if (p_Exclusivo)
        somenteRelatorios = false;

    // Form 950 opens beside reports 510 and 520, but is refused when form 120 is also open.
    if (paginas > 0 && (p_Exclusivo || EhExclusivo(p_NumeroFormulario))) {
        if (somenteRelatorios) {
            if (instancias > 0) {
                Caixa(QStringLiteral("Este formulário já está aberto."));
                return false;
            }
            return true;
        }
        Caixa(QStringLiteral("Este formulário necessita ser aberto em modo exclusivo.\r\n"
                             "Feche os demais formulários abertos para poder abrir este."));
        return false;
    }
    if (exclusivoAberto) {
        Caixa(QStringLiteral("Você está com o seguinte formulário aberto:\r\n") + tituloExclusivo +
              QStringLiteral("\r\n\r\nPara abrir outros formulários é necessário fechá-lo."));
        return false;
    }
    // The first instance passes even with a maximum of 0. With a maximum of 3 and three open, the
    // fourth request goes to the last instance in the list.
    if (instancias > 0 && instancias >= p_MaximoFormularios) {
        p_ListaPaginas->setCurrentWidget(ultimaInstancia);
        if (p_ExibeMsgLimite)
            Caixa(QStringLiteral("Um mesmo formulário pode ser aberto no máximo ") +
                  QString::number(p_MaximoFormularios) + QStringLiteral(" vezes."));
        return false;
    }
    if (instancias > 0 && p_AcaoNovoFormulario == QLatin1String("Perguntar")) {
        // Yes goes to the open form, No opens another, and Cancel does neither. Any other value of
        // p_AcaoNovoFormulario opens another without asking.
        const int r = ExibeMensagem(0,
                                    QStringLiteral("Já existe um formulário: ") + tituloInstancia +
                                        QStringLiteral(" aberto.\r\nGostaria de ir para este formulário já aberto?"),
                                    MSG_PERGUNTA + MSG_SIM_NAO_CANCELAR);
        if (r == RESP_SIM) {
            p_ListaPaginas->setCurrentWidget(ultimaInstancia);
            return false;
        }
        return r == RESP_NAO;
    }
    return true;
}

void AbreFormularioAba(QWidget* p_Dono, QStackedWidget* p_ListaPaginas, QTabBar* p_BarraAbas, const QString& p_Tipo,
                       int p_IndiceImagem, int p_NumeroFormulario, int p_MaximoFormularios,
                       const QString& p_AcaoNovoFormulario, const QString& p_Classe, bool p_Exclusivo,
                       bool p_ExibeMsgLimite)
{
    if (!VerificaAberturaFormulario(p_Classe, p_NumeroFormulario, p_ListaPaginas, p_Exclusivo, p_AcaoNovoFormulario,
                                    p_MaximoFormularios, p_ExibeMsgLimite))
        return;
    // Held by a unique_ptr so the progress window is freed on each way out, including the early
    // return and an exception.
    std::unique_ptr<TfrmProcessando> progresso(
        MostraProcessando(QApplication::activeWindow(), QStringLiteral("Criando formulário"), true, 100));
    // Tab and page are both appended at the end, one right after the other, which keeps their
    // indexes equal.
    const int aba = p_BarraAbas->addTab(QString());
    p_BarraAbas->setTabToolTip(aba, DICA_ABA);
    auto* pagina = new TPaginaFormulario(p_Dono);
    p_ListaPaginas->addWidget(pagina);
    QWidget* form = nullptr;
    try {
        // Any other p_Tipo leaves form null, and the page just added is taken away again.
        if (p_Tipo == QLatin1String("TForm"))
            form = CriaFormularioPorClasse(p_Classe);
        if (!form) {
            // There is no form to ask, so p_FecharForm is false and the tab is given by its index.
            FechaFormularioAba(p_ListaPaginas, pagina, p_BarraAbas, false, aba, false);
            return;
        }
        form->setProperty("ClasseFormulario", p_Classe);
        // Removes the window flags so the form can live inside the page. Changing flags hides a
        // widget, so show() has to come later.
        form->setWindowFlags(Qt::Widget);
        pagina->DefineFormulario(form);
        DefineTag(form, p_NumeroFormulario);
        if (p_Exclusivo)
            DefineHelpContext(form, CONTEXTO_EXCLUSIVO);
        DecoraImagemCadastro(form, p_IndiceImagem);
        if (p_IndiceImagem >= 0 && g_Janela && g_Janela->Imagens32())
            p_BarraAbas->setTabIcon(aba, g_Janela->Imagens32()->Imagem(p_IndiceImagem));
        p_ListaPaginas->setCurrentWidget(pagina);
        p_BarraAbas->setCurrentIndex(aba);
        form->show();
        // The title is read after show(), so one the form sets while being shown still reaches the
        // tab.
        p_BarraAbas->setTabText(aba, LegendaAba(form->windowTitle(), p_NumeroFormulario));
        AjustaTelaBaixa(form);
    } catch (...) {
        // If creation itself failed, the empty page and its tab go; once the form exists, the page
        // stays with it.
        if (!form)
            RemovePagina(p_ListaPaginas, p_BarraAbas, pagina);
    }
}

bool FechaFormularioAba(QStackedWidget* p_ListaPaginas, QWidget* p_Pagina, QTabBar* p_BarraAbas, bool p_FecharForm,
                        int p_ItemAba, bool p_Pular)
{
    if (p_Pular || !p_Pagina)
        return false;
    QWidget* form = FormularioDaPagina(p_Pagina);
    // close() returns false when the form ignores the close event. Nothing has been removed yet,
    // so the tab stays as it was.
    if (p_FecharForm && form && !form->close()) {
        Caixa(QStringLiteral("O formulário ") + form->windowTitle() +
              QStringLiteral(" está em modo de inclusão/edição.\r\n"
                             "Você precisa finalizar esta ação para depois fechar este formulário."));
        return false;
    }
    const int indice = p_ListaPaginas->indexOf(p_Pagina);
    // The neighbour is taken before the removal, while the index still holds: closing page 2
    // brings page 1 forward.
    QWidget* anterior = indice > 0 ? p_ListaPaginas->widget(indice - 1) : nullptr;
    // A close that asks the form finds the tab by the page's own position; otherwise the caller's
    // index is used.
    const int aba = p_FecharForm ? indice : p_ItemAba;
    if (aba >= 0 && aba < p_BarraAbas->count())
        p_BarraAbas->removeTab(aba);
    p_ListaPaginas->removeWidget(p_Pagina);
    // Frees the form with the page, so code running inside that form must defer the call, as
    // FechaAbaAtual does with its timer.
    delete p_Pagina;
    if (anterior) {
        p_ListaPaginas->setCurrentWidget(anterior);
        p_BarraAbas->setCurrentIndex(p_ListaPaginas->indexOf(anterior));
    } else {
        p_BarraAbas->setCurrentIndex(-1);
    }
    return true;
}

// Creates a form as a separate window and returns it, or null when it is refused. Without p_Modal
// the form is not shown here; that is left to the caller.
QWidget* CriaFormularioJanela(const QString& p_Classe, int p_IndiceImagem, int p_NumeroFormulario, bool p_Modal,
                              bool p_VerificaDireitos, bool p_Exclusivo)
{
    const QString titulo = g_Janela ? g_Janela->TituloJanela() : QString();
    // A window counts as already open only if both its class and the main window's title match;
    // null is then returned without a message. An empty title turns this test off.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("ClasseFormulario").toString().compare(p_Classe, Qt::CaseInsensitive) == 0 &&
            w->windowTitle() == titulo && !titulo.isEmpty())
            return nullptr;
    // Stricter than for tabs: any open page refuses the form, reports included.
    if (p_Exclusivo && g_Janela && g_Janela->ListaPaginas()->count() > 0) {
        Caixa(QStringLiteral("Este formulário deve ser aberto em modo exclusivo.\r\n"
                             "Feche os demais formulários abertos para abrir este."));
        return nullptr;
    }
    // The permission is the enabled state of the action whose Tag equals the form number. Without
    // a main window or a matching action, access is denied.
    if (p_VerificaDireitos) {
        bool permitido = false;
        if (g_Janela)
            for (QAction* a : g_Janela->AcoesFormularios())
                if (Tag(a) == p_NumeroFormulario)
                    permitido = a->isEnabled();
        if (!permitido) {
            Caixa(QStringLiteral("Usuário não tem permissão de acesso a este formulário."));
            return nullptr;
        }
    }
    QWidget* form = CriaFormularioPorClasse(p_Classe);
    form->setProperty("ClasseFormulario", p_Classe);
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
    DefineTag(form, p_NumeroFormulario);
    if (p_Exclusivo)
        DefineHelpContext(form, CONTEXTO_EXCLUSIVO);
    DecoraImagemCadastro(form, p_IndiceImagem);
    if (p_Modal)
        MostraModal(form);
    return form;
}
