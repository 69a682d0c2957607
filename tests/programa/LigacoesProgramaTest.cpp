// The program's own wiring, as main installs it, on a database made by
// criabanco: every hook set, every class the code creates by name found.
#include "core/state/Cartorio.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/principal/AcoesPrincipal.h"
#include "tests/programa/ProgramaReal.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <set>

namespace {

// The class names given as text to the routines that create a form by its
// class name, read from the program's own sources, and those of the main
// window's actions.
std::set<QString> ClassesCriadasPorNome()
{
    // The name must stand as a literal right after the call's opening bracket or the equals sign:
    // CriaFormularioPorClasse(QStringLiteral("TFrmCidade")) yields TFrmCidade in the second group.
    // A name passed in a variable, or as a later argument, does not match, so a new routine that
    // creates forms by name has to be added to the alternatives.
    static const QRegularExpression chamada(
        QStringLiteral("\\b(CriaFormularioPorClasse|ClasseFormularioRegistrada|CriaFormularioJanela|"
                       "CriaFormularioNoPainel|CriaListagemNoPainel|MostraJanela|CriaFormGED|ImprimeComprovante|"
                       "[Cc]lasse\\s*=|CLASSE\\s*=)\\s*\\(?\\s*QStringLiteral\\(\"(T[A-Za-z0-9_]+)\"\\)"));
    std::set<QString> classes;
    for (const char* pasta : {"core", "shell", "users", "registers", "acts", "documents", "programa"}) {
        QDirIterator it(QStringLiteral(PASTA_FONTES "/") + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            // The match runs over the whole text, not line by line, and \s takes line breaks, so a
            // call split before its literal is still found.
            for (auto m = chamada.globalMatch(texto); m.hasNext();)
                classes.insert(m.next().captured(2));
        }
    }
    // A null or empty class marks an action with no class to look up; the pointer is tested before
    // it is read.
    for (const TDefinicaoAcao& a : TabelaAcoesPrincipal())
        if (a.classe && *a.classe)
            classes.insert(QString::fromLatin1(a.classe));
    return classes;
}

// The forms of the record kinds, exports and reports whose code is still to
// come: the main window answers "Formulário não disponível" for them.
const std::set<QString>& FormulariosPorVir()
{
    // Being listed here excuses a missing registration and nothing more. A name that is registered
    // passes with or without its entry.
    static const std::set<QString> porVir = {
        "TFrmFeitosNatureza", "TFrmFeitosSituacao", "TFrmFeitos", "TfrmFRPreviewCabecalhoFeitos",
        "TFrmRel_IndiceFeitos", "TFrmFeitoAndamento", "TFrmAverbaNascimento",
        "TFrmAcervoNascimento", "TFrmRegistroObito", "TFrmAverbaObito", "TFrmAcervoObito",
        "TFrmRegistroCasamento", "TFrmAverbaCasamento", "TFrmAcervoCasamento",
        "TFrmJuizes", "TFrmAcervoLivroE",
        "TFrmIndicadorPessoalGeral", "TFrmRel_IndiceNascimento", "TFrmRelConfIndicacaoPaternidade",
        "TFrmRelNomesMaisRegistrados", "TFrmRelMaternidadePeriodo", "TFrmRel_RelacaoRegistroIndigena",
        "TFrmRel_ResumoIdadeRegistroIndigena", "TFrmRel_IndiceObito", "TFrmRel_IndiceCasamento",
        "TFrmRel_IndiceLivroE", "TFrmRelPublicacaoJornal", "TFrmRelCasamentosLavrados",
        "TFrmExportaCRCRegistro",
        "TfrmFRPreviewRelPoliciaFederal", "TfrmFRPreviewRelOutrasInstituicoes", "TFrmPreviewExportaRelJuntaMilitar",
    };
    return porVir;
}

TEST_F(TProgramaReal, EveryHookIsSetAndAMissingOneStopsTheStartNamingIt)
{
    EXPECT_EQ(LigacoesNaoInstaladas(), QStringList());
    QStringList nomes;
    for (const TLigacaoPrograma& l : TabelaLigacoesPrograma())
        nomes << l.nome;
    // An empty table would satisfy the check above, so a few known hooks are asked for by name.
    for (const char* n : {"FonteDireitos", "VisoresControle", "AuditoriaCadastro", "CarregadorEmpresa",
                          "ControleUsuarioPrincipal", "FrmUserControl"})
        EXPECT_TRUE(nomes.contains(QLatin1String(n))) << n;

    // One left out: the check names it on screen and in the log, and fails.
    DefineVisoresControle(nullptr);
    // Cleared after the hook is removed, so that the count of one below covers just the message of
    // the check.
    Gravador().Limpa();
    EXPECT_FALSE(VerificaLigacoesPrograma());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("Ligações do programa não instaladas: VisoresControle"))
        << Gravador().mensagens[0].texto.toStdString();
    QString log;
    // The log's file name is not assumed: the text of all .txt and .log files under the test's
    // folder is joined and searched.
    QDirIterator it(Pasta(), {QStringLiteral("*.txt"), QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            log += QString::fromLatin1(f.readAll());
    }
    EXPECT_TRUE(log.contains("VisoresControle")) << log.toStdString();
    // Puts back the hook removed above; the second check proves that installing again is enough to
    // recover.
    InstalaLigacoesPrograma();
    EXPECT_TRUE(VerificaLigacoesPrograma());
}

TEST_F(TProgramaReal, EveryClassTheCodeCreatesByNameIsRegistered)
{
    const std::set<QString> classes = ClassesCriadasPorNome();
    // The table comes from the code: the forms opened by text elsewhere are in it.
    for (const char* c : {"TFrmMostraSelo", "TFrmConsultaAtosPraticados", "TFrmConsulta", "TfrmCalc", "TFrmCidade",
                          "TfrmFRPreview", "TFrmGED_Visualizacao", "TFrmAtendimento"})
        EXPECT_TRUE(classes.count(QLatin1String(c))) << c;
    // Missing names are gathered first and compared once, so a failure prints the whole list and
    // not just the first.
    QStringList faltam;
    for (const QString& c : classes)
        if (!ClasseFormularioRegistrada(c) && !FormulariosPorVir().count(c))
            faltam << c;
    EXPECT_EQ(faltam, QStringList());
}

TEST_F(TProgramaReal, TheSealWindowOpensFromTheRibbonAndSaysTheCheckAddressIsNotSet)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // Cleared after the login, so that an address loaded on the way in cannot hide the fallback
    // text.
    TCartorio::EnderecoConsultaSelo.clear();
    bool aberta = false, aviso = false;
    QString estado;
    // Answers the dialogs the click opens, in place of a user. The window has to be shown inside
    // the handler, because isVisible() is false for a label whose window is still hidden. Rejected
    // is returned for any dialog, whether or not it is the one looked for.
    m_Outros = [&](QDialog& p_Janela) {
        if (p_Janela.objectName() == QLatin1String("FrmMostraSelo")) {
            aberta = true;
            p_Janela.show();
            auto* l = p_Janela.findChild<QLabel*>("LblEnderecoConsulta");
            aviso = l && l->isVisible() && l->text() == QStringLiteral("Endereço de consulta do selo não configurado");
            estado = l ? QStringLiteral("%1|%2|%3").arg(l->isVisible()).arg(l->isHidden()).arg(l->text()) : "sem";
        }
        return int(QDialog::Rejected);
    };
    Gravador().Limpa();
    QAction* a = Principal().Acao("ActnGerarQRCode");
    ASSERT_NE(a, nullptr);
    // trigger() does nothing on a disabled action, so this tells a disabled button from a window
    // that failed to open.
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(aviso) << estado.toStdString();
    EXPECT_FALSE(Textos().join("|").contains("não encontrada")) << Textos().join("|").toStdString();
}

}  // namespace
