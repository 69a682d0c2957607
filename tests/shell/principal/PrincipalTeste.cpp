#include "tests/shell/principal/PrincipalTeste.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/Arquivos.h"
#include "core/widgets/Janelas.h"

#include <QAction>
#include <QDate>
#include <QTabBar>

TFormTeste::TFormTeste(const QString& p_Titulo, int p_Contexto)
{
    setWindowTitle(p_Titulo);
    // Context 0 stands for none and leaves the form without one.
    if (p_Contexto)
        DefineHelpContext(this, p_Contexto);
}

// Ignoring the event makes close() return false and keeps the form open, as a form in the middle
// of an edit would.
void TFormTeste::closeEvent(QCloseEvent* e)
{
    if (recusaFechar)
        e->ignore();
    else
        QWidget::closeEvent(e);
}

void TTestePrincipal::SetUp()
{
    TTesteShellComBanco::SetUp();
    const std::pair<const char*, const char*> formularios[] = {
        {"TFrmCidade", "Cidade"},
        {"TFrmNivelSeguranca", "Nível de Segurança"},
        {"TFrmRel_IndiceNascimento", "Relatório - Índice de Nascimento"},
        {"TFrmRel_IndiceCasamento", "Relatório - Índice de Casamento"},
        {"TFrmRel_IndiceObito", "Relatório - Índice de Óbito"},
        {"TFrmConfigSistema", "Configurações do Sistema"},
        {"TFrmNacionalidade", "Nacionalidade"},
    };
    for (const auto& [classe, titulo] : formularios) {
        const QString t = QString::fromUtf8(titulo);
        // The title is captured by value because the factory runs later, when the loop variable no
        // longer exists.
        RegistraClasseFormulario(QString::fromLatin1(classe), [t] { return new TFormTeste(t); });
    }
    RegistraClasseFormulario(QStringLiteral("TFrmIndicadorPessoalGeral"),
                             [] { return new TFormTeste(QStringLiteral("Indicador Pessoal - Geral"), 1); });
    // The daily log on, as support turns it on at a workstation.
    GravaIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::LOG_ATIVO, QStringLiteral("S"));
    GravaIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::DATA_LOG_ATIVO,
             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    TInfoConexao::GetInstance();
    TInfoConexao::LogAtivo = QStringLiteral("S");
    TInfoConexao::MaxFormularios = 3;
    TUsuarioLogado::AcaoNovoFormulario = QStringLiteral("Abrir");
    TFrmPrincipal::ReiniciaTermino();
    // The callback captures this fixture, so TearDown has to remove it before the object goes
    // away.
    TFrmPrincipal::DefineFimAplicacao([this] { ++m_Terminos; });
    m_Principal = std::make_unique<TFrmPrincipal>();
    // Done last, so that boxes recorded while the window was being built do not count in a test.
    Gravador().Limpa();
}

void TTestePrincipal::TearDown()
{
    // The window goes first, while the callback and the base fixture it was built on are still in
    // place.
    m_Principal.reset();
    TFrmPrincipal::DefineFimAplicacao(nullptr);
    TFrmPrincipal::ReiniciaTermino();
    TInfoConexao::LogAtivo = QStringLiteral("N");
    TTesteShellComBanco::TearDown();
}

void TTestePrincipal::Dispara(const QString& p_Acao)
{
    QAction* a = m_Principal->Acao(p_Acao);
    // A failed assertion leaves only this helper; the calling test goes on to its next line.
    ASSERT_NE(a, nullptr) << p_Acao.toStdString();
    a->trigger();
}

QStringList TTestePrincipal::LegendasAbas() const
{
    QStringList l;
    for (int i = 0; i < m_Principal->JvTabBar->count(); ++i)
        l << m_Principal->JvTabBar->tabText(i);
    return l;
}

QString TTestePrincipal::TextoCaixas() const
{
    // Boxes come first and messages after them, whatever order they were shown in. With nothing
    // recorded the result is an empty string.
    QStringList l;
    for (const auto& c : Gravador().caixas)
        l << c.texto;
    for (const auto& m : Gravador().mensagens)
        l << m.texto;
    return l.join(QStringLiteral(" | "));
}
