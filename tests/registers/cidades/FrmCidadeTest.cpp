// The cities form under the offscreen platform, driven by its widgets' names.
#include "core/base/Texto.h"
#include "core/data/FbCliente.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "registers/cidades/CidadeCTR.h"
#include "registers/cidades/FrmCidade.h"
#include "registers/cidades/FrmFRPreviewCidade.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/registers/FormCadastroTeste.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the addresses the form asks the desktop to open; no browser starts.
class TAbridorGravador : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can tell the first request from the second by index.
    QList<QUrl> enderecos;
public slots:
    // The desktop service calls this by its name as text, so it must remain a slot with this name
    // and a single QUrl argument.
    void Abre(const QUrl& p_Url) { enderecos << p_Url; }
};

// Opens the cities form on three known rows and works it through the object names of its controls.
// Keys 1 to 3 are taken, so the first inclusion gets 4. CarregaGrid and Seleciona put a chosen row
// under the dataset's cursor without the search page, while the inherited Pesquisa goes through
// that page.
class FrmCidadeTest : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'DIAS D''ÁVILA', 'BA', '2910057', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (3, 'ROSÁRIO', '**', '989999999', 'ARGENTINA')");
        // The rows above were given explicit keys, which do not move the generator; without this
        // line the form would propose a key already in use.
        Sql("SET GENERATOR CODCIDADE_GEN TO 3");
        TFrmCidade::Registra();
    }
    // Hides the base method of the same name. The cast is valid because the form handed over is
    // the one built here.
    TFrmCidade& Abre() { return static_cast<TFrmCidade&>(TTesteFormCadastro::Abre(std::make_unique<TFrmCidade>())); }
    // The rows of a search, read the way the search page reads them.
    void CarregaGrid(const QString& p_Where = {})
    {
        // The statement is put together from the form's own parts, so p_Where must bring its own
        // WHERE; left empty, it loads the whole table.
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + ' ' + m_Form->gv_SQLConsulta_From + ' ' + p_Where + ' ' +
                              m_Form->gv_SQLConsulta_Order);
        ds.Abre();
    }
    QString Linha(int p_Codigo) const
    {
        return TTesteFormCadastro::Linha(QStringLiteral("SELECT CIDADE, ESTADO, CODIBGE, PAIS FROM CIDADE WHERE CODCIDADE = ") +
                                         QString::number(p_Codigo));
    }
    // Leaves the cursor on the city found, and that row is the one the alteration then opens. A
    // name that is not loaded is reported as a failure and the cursor ends past the last row.
    void Seleciona(const QString& p_Cidade)
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            if (ds.CampoPorNome("CIDADE").ComoTexto() == p_Cidade)
                return;
        ADD_FAILURE() << p_Cidade.toStdString();
    }
};

TEST_F(FrmCidadeTest, IncludingProposesANewBrazilianCityAndAlteringShowsTheChosenRow)
{
    TFrmCidade& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Cidades");
    auto* estado = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Estado");
    auto* pais = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Pais");
    auto* codigo = Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CodIBGE");
    auto* nome = Controle<TQZ_TextEdit>("QZ_TextEdit_Cidade");
    // The 28 entries are the 27 Brazilian federative units and ** for places abroad. The sizes are
    // asserted first because the items are then read by position.
    ASSERT_EQ(estado->count(), 28);
    ASSERT_EQ(pais->count(), 238);
    EXPECT_EQ(pais->itemText(30), "BRASIL");
    EXPECT_EQ(pais->itemText(0), "AFEGANISTÃO");
    EXPECT_EQ(pais->itemText(237), "ZIMBÁBUE");

    f.ActnIncluir->trigger();
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(f.LblEdtCodigo->text(), "4");
    EXPECT_EQ(nome->text(), "");
    EXPECT_EQ(estado->GetSigla(), "MS");
    EXPECT_EQ(pais->currentText(), "BRASIL");
    EXPECT_EQ(Apara(codigo->Texto()), "50");
    // The validator receives country and state in one text joined by #, which lets it compare the
    // code with the state.
    EXPECT_EQ(codigo->HelpKeyword, "BRASIL#MS");
    nome->setText("  PONTA PORÃ ");
    // Moves the controls into the object without saving, so the conversion can be inspected by
    // itself.
    f.Tela_Para_Controller();
    auto* objeto = static_cast<TCidadeCTR*>(f.gvo_Objeto.get());
    // The label shows 4, but the object still holds -1: the key on the screen is a proposal until
    // the save takes one.
    EXPECT_EQ(objeto->CODCIDADE, -1);
    EXPECT_EQ(objeto->CIDADE, "PONTA PORÃ");
    EXPECT_EQ(objeto->ESTADO, "MS");
    EXPECT_EQ(objeto->CODIBGE, "50");

    f.ExibePagina(peGrid, nullptr);
    CarregaGrid();
    Seleciona("DIAS D'ÁVILA");
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.LblEdtCodigo->text(), "2");
    EXPECT_EQ(nome->text(), "DIAS D'ÁVILA");
    EXPECT_EQ(estado->GetSigla(), "BA");
    EXPECT_EQ(Apara(codigo->Texto()), "2910057");
    f.Tela_Para_Controller();
    // The pointer is fetched again because opening another record may replace the object it
    // referred to.
    objeto = static_cast<TCidadeCTR*>(f.gvo_Objeto.get());
    EXPECT_EQ(objeto->CODCIDADE, 2);
    ASSERT_NE(f.gvo_CopiaObjeto, nullptr);
    // A record just loaded and read back from the controls must equal its copy; a conversion that
    // changed some field would look like an alteration by the user.
    EXPECT_FALSE(TFrmCadastro::TemAlteracaoObjeto_Copia(f.gvo_Objeto.get(), f.gvo_CopiaObjeto.get()));
}

TEST_F(FrmCidadeTest, TheStateFillsAnEmptyOrTwoDigitCodeAndTheForeignCodeSelectsAbroad)
{
    TFrmCidade& f = Abre();
    auto* estado = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Estado");
    auto* codigo = Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CodIBGE");
    f.ActnIncluir->trigger();
    struct Caso {
        const char* antes;
        const char* uf;
        const char* depois;
    };
    // An empty or two-digit code follows the state: 50 becomes 35 for SP, and 35 is cleared for
    // **, which has no prefix. The full 5002704 is left alone even though it does not belong to
    // SP.
    const Caso casos[] = {
        {"", "SP", "35"}, {"50", "SP", "35"}, {"35", "**", ""}, {"5002704", "SP", "5002704"}, {"", "RJ", "33"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " " + c.uf);
        // Moving to another state first makes the later choice a real change. The code is set
        // after this step, since the change to AC fills the code too.
        estado->SetTexto("AC", 1);
        codigo->DefineTexto(c.antes);
        estado->SetTexto(c.uf, 1);
        EXPECT_EQ(Apara(codigo->Texto()), c.depois);
        EXPECT_EQ(codigo->HelpKeyword, QStringLiteral("BRASIL#") + c.uf);
    }

    codigo->DefineTexto("989999999");
    // The nine-digit code stays when the state changes to SP; leaving the code edit is what then
    // turns the state back to **.
    estado->SetTexto("SP", 1);
    f.QZ_ValidadorDoc_CodIBGEExit();
    EXPECT_EQ(estado->GetSigla(), "**");

    // Browsing: the state changes nothing.
    f.ExibePagina(peGrid, nullptr);
    // On the grid page the same empty code and the same choice of SP must not produce 35, unlike
    // in the cases above.
    codigo->DefineTexto("");
    estado->SetTexto("SP", 1);
    EXPECT_EQ(Apara(codigo->Texto()), "");
}

TEST_F(FrmCidadeTest, TheLinkOpensTheCodeSearchForTheTypedName)
{
    TAbridorGravador abridor;
    // The handler is registered for the whole process and refers to a local object, so it must be
    // removed before that object goes out of scope.
    QDesktopServices::setUrlHandler("https", &abridor, "Abre");
    // The address is static and shared with other tests, so its value is kept here to be put back.
    const QString anterior = TInfoConexao::LinkConsultaCidade;
    TInfoConexao::LinkConsultaCidade = "https://www.ibge.gov.br/explica/codigos-dos-municipios.shtm";
    TFrmCidade& f = Abre();
    auto* link = Controle<QLabel>("LblLinkIBGE");
    EXPECT_EQ(link->text(), "Clique aqui para consultar código IBGE");
    f.ActnIncluir->trigger();

    Controle<TQZ_TextEdit>("QZ_TextEdit_Cidade")->setText("SANTA BÁRBARA D'OESTE");
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the link has already used the typed name
    // when the edit is emptied on the next line.
    QApplication::sendEvent(link, &clique);
    Controle<TQZ_TextEdit>("QZ_TextEdit_Cidade")->setText("");
    f.LblLinkIBGEClick();
    QDesktopServices::unsetUrlHandler("https");
    TInfoConexao::LinkConsultaCidade = anterior;

    ASSERT_EQ(abridor.enderecos.size(), 2);
    // The ending .shtm is replaced by .php/ and the name is added as a query. It is
    // percent-encoded as UTF-8, so Á becomes %C3%81 and the apostrophe %27.
    EXPECT_EQ(abridor.enderecos[0].toString(QUrl::FullyEncoded),
              "https://www.ibge.gov.br/explica/codigos-dos-municipios.php/"
              "?nome=SANTA%20B%C3%81RBARA%20D%27OESTE");
    // With no name typed there is nothing to search for, so the configured address is opened
    // unchanged.
    EXPECT_EQ(abridor.enderecos[1].toString(), "https://www.ibge.gov.br/explica/codigos-dos-municipios.shtm");

    struct Caso {
        const char* endereco;
        const char* cidade;
        const char* esperado;
    };
    // An address without the .shtm ending gets no query at all. In A&B=C both signs are encoded,
    // as they would otherwise split the name into separate parameters. An empty address stays
    // empty.
    const Caso casos[] = {
        {"https://cidades.ibge.gov.br/busca", "DOURADOS", "https://cidades.ibge.gov.br/busca"},
        {"https://x.gov.br/a.shtm", "A&B=C", "https://x.gov.br/a.php/?nome=A%26B%3DC"},
        {"", "DOURADOS", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(TFrmCidade::EnderecoConsultaIBGE(c.endereco, c.cidade).toString(QUrl::FullyEncoded), c.esperado);
    }
}

TEST_F(FrmCidadeTest, TheListingPrintsTheRowsOfTheSearch)
{
    TFrmCidade& f = Abre();
    Pesquisa("Estado", "MS");
    Pesquisa("País", "ARGENTINA");
    // A search replaces the one before it: MS and ARGENTINA combined would match none of the three
    // rows.
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    // The leading % finds the letter anywhere in the name: CAMPO GRANDE and ROSÁRIO contain an O,
    // DIAS D'ÁVILA does not. This leaves one row whose absence from the listing can be checked.
    Pesquisa("Cidade", "%O");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 2);
    f.ActnListar->trigger();
    EXPECT_EQ(f.PgCntrlCadastro->currentWidget(), f.TbShtListagem);
    auto* listagem = qobject_cast<TfrmFRPreviewCidade*>(f.gvo_FormListagem);
    ASSERT_NE(listagem, nullptr);
    QApplication::processEvents();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("cidades.pdf");
    ASSERT_TRUE(listagem->Report.ExportaPDF(pdf));
    QProcess p;
    // The text is extracted by an external program that must be installed; if it cannot start, the
    // wait returns false and the test stops there.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Listagem de Cidades")) << texto.toStdString();
    for (const char* trecho : {"Cidade", "Estado", "País", "Código IBGE", "CAMPO GRANDE", "5002704", "ROSÁRIO",
                               "ARGENTINA", "989999999"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    // The city left out by the search must not be printed: the listing follows the search and not
    // the table.
    EXPECT_FALSE(texto.contains("DIAS D'ÁVILA"));
}

TEST_F(FrmCidadeTest, IncludingAlteringAndRefusingThroughTheSaveButton)
{
    TFrmCidade& f = Abre();
    auto* nome = Controle<TQZ_TextEdit>("QZ_TextEdit_Cidade");
    auto* estado = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Estado");
    auto* pais = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Pais");
    auto* codigo = Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CodIBGE");

    // A new city of São Paulo, the code completed after the state's digits.
    f.ActnIncluir->trigger();
    nome->setText("SANTA BÁRBARA D'OESTE");
    estado->SetTexto("SP", 1);
    // Choosing SP has already turned the proposed 50 into 35. The full code is typed after the
    // state, as a user completing it would do.
    EXPECT_EQ(Apara(codigo->Texto()), "35");
    codigo->DefineTexto("3545803");
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(Linha(4), "SANTA BÁRBARA D'OESTE|SP|3545803|BRASIL");
    // The audit row is written under the table's name and the operation, so an inclusion must
    // leave exactly one.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CIDADE' AND OPERACAO = 'INCLUSÃO'").toInt(), 1);

    // The same city again: refused, the form keeps what was typed.
    Gravador().Limpa();
    f.ActnIncluir->trigger();
    nome->setText("DIAS D'ÁVILA");
    estado->SetTexto("BA", 1);
    codigo->DefineTexto("2910057");
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{98});
    // The form stays in inclusion after the refusal, and the next step relies on that: it changes
    // the country and saves again without pressing Incluir.
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_EQ(nome->text(), "DIAS D'ÁVILA");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE").toInt(), 4);

    // Abroad, whatever the code and state typed.
    Gravador().Limpa();
    nome->setText("DIAS D'ÁVILA");
    pais->SetTexto("PORTUGAL", 30);
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    // The key is 5 because the refused attempt used none. BA and 2910057 were still on the screen
    // and have given way to the values for places abroad.
    EXPECT_EQ(Linha(5), "DIAS D'ÁVILA|**|989999999|PORTUGAL");

    // An alteration of a city found by the search.
    Gravador().Limpa();
    Pesquisa("Cidade", "CAMPO");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(nome->text(), "CAMPO GRANDE");
    f.ActnGravar->trigger();  // unchanged: not a duplicate of itself
    EXPECT_EQ(Numeros(), QList<int>{15});
    Gravador().Limpa();
    // The save returned the form to browsing, so the city has to be found and opened again before
    // another alteration.
    Pesquisa("Cidade", "CAMPO");
    f.ActnAlterar->trigger();
    codigo->DefineTexto("3550308");
    f.ActnGravar->trigger();  // a São Paulo code for a city of Mato Grosso do Sul
    // 3550308 is a well-formed code, but it begins with 35 while the city is still in MS, whose
    // codes begin with 50.
    EXPECT_EQ(Numeros(), QList<int>{111});
    EXPECT_EQ(f.go_Operacao, opEdicao);
    Gravador().Limpa();
    // The refused alteration is still open, so the corrections are typed straight over it.
    nome->setText("CAMPO GRANDE DO SUL");
    codigo->DefineTexto("5002704");
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Linha(1), "CAMPO GRANDE DO SUL|MS|5002704|BRASIL");
    // Three saves were tried on this city and one is audited: the unchanged one and the refused
    // one leave no row.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CIDADE' AND OPERACAO = 'ALTERAÇÃO'").toInt(), 1);
}

TEST_F(FrmCidadeTest, TheCodeIsCheckedAsAnIbgeCodeAndAWrongDigitIsRefusedAtEverySave)
{
    TFrmCidade& f = Abre();
    auto* nome = Controle<TQZ_TextEdit>("QZ_TextEdit_Cidade");
    auto* estado = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Estado");
    auto* codigo = Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CodIBGE");
    EXPECT_EQ(codigo->DOC_Mode(), moCOD_IBGE);

    f.ActnIncluir->trigger();
    nome->setText("CORUMBÁ");
    estado->SetTexto("MS", 1);
    // Differs from the valid 5003207 only in the last digit, so the length and the state prefix
    // are right and the check digit alone causes the refusal.
    codigo->DefineTexto("5003208");
    // Leaving the edit checks the municipality's code, never a CPF.
    EXPECT_FALSE(codigo->Verifica());
    // The second attempt shows that the refusal does not wear off: saving again with the same
    // wrong code must stop again and not slip through.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Gravador().Limpa();
        f.ActnGravar->trigger();
        EXPECT_EQ(Numeros(), QList<int>{109});
        EXPECT_EQ(f.go_Operacao, opInclusao);
    }
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CIDADE WHERE CIDADE = 'CORUMBÁ'").toInt(), 0);

    Gravador().Limpa();
    // The name and the state are still on the screen from the refused attempts, so correcting the
    // code is enough to save.
    codigo->DefineTexto("5003207");
    EXPECT_TRUE(codigo->Verifica());
    f.ActnGravar->trigger();
    EXPECT_EQ(Numeros(), QList<int>{15});
    EXPECT_EQ(Escalar("SELECT CODIBGE FROM CIDADE WHERE CIDADE = 'CORUMBÁ'").toString(), "5003207");
}

}  // namespace

#include "FrmCidadeTest.moc"
