// The maternity unit's birth file: files written here by hand, read into a
// new birth entry column by column on a real database (its cities and its
// next numbering), the checks against the typed DNV, and the files refused
// as outside input with the entry the clerk had left untouched.
#include "acts/memoria/DadosCartorioMemoria.h"
#include "birth/nascimento/XMLRegNascUnidInterligada.h"
#include "core/state/Cartorio.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"
#include "tests/birth/ComBancoNascimento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using TElementos = std::vector<std::pair<QString, QString>>;

// Every element the import reads, as a unit writes them.
TElementos Completo()
{
    return {
        {"NascidoVivo", "12345678-9"},
        {"TipoSituacaoCertidao", "Disponível para CA"},
        {"Gemeo", "false"},
        {"LocalOcorrencia", "Maternidade Cândido Mariano"},
        {"DataNascimento", "01/12/2026 14:30:15"},
        {"Nome", "Ana Clara de Souza"},
        {"Sexo", "F"},
        {"DataCadastro", "02/12/2026 08:00:00"},
        {"ArogoNome", "Pedro Rogado"},
        {"ArogoEstadoCivil", "Solteiro"},
        {"ArogoProfissao", "Pintor"},
        {"ArogoPaisNaturalidade", "Brasil"},
        {"ArogoDocumento", "RG 777"},
        {"ArogoCep", "79000-111"},
        {"MaeDeclarante", "false"},
        {"MaeNome", "Joana de Souza"},
        {"PaiDeclarante", "0"},
        {"PaiNome", "José da Silva"},
        {"DeclaranteNome", "Carlos Declarante"},
        {"DeclaranteEstadoCivil", "Casado"},
        {"DeclaranteProfissao", "Motorista"},
        {"DeclaranteDocumento", "RG 555"},
        {"MaeDataNascimento", "07/06/1992"},
        {"MaeSexo", "F"},
        {"MaeFalecido", "False"},
        {"MaeIdade", "34"},
        {"MaeEstadoCivil", "Casada"},
        {"MaeEscolaridade", "Superior"},
        {"MaeProfissao", "professora"},
        {"MaePaisNaturalidade", "Brasil"},
        {"MaeEstadoNaturalidade", "MS"},
        {"MaeLocalidade", "5003702"},
        {"MaeFiliacaoPai", "Luiz de Souza"},
        {"MaeFiliacaoMae", "Rita de Souza"},
        {"MaeDocumento", "RG 111 SSP/MS"},
        {"MaeCep", "79000-000"},
        {"MaeLogradouro", "Rua Um"},
        {"MaeNumero", "10"},
        {"MaeComplemento", "Casa 2"},
        {"MaeBairro", "Centro"},
        {"MaeUf", "MS"},
        {"MaeMunicipio", "Campo Grande"},
        {"MaeCodigoMunicipioIBGE", "5002704"},
        {"MaePais", "Brasil"},
        {"PaiDataNascimento", "04/05/1990"},
        {"PaiSexo", "M"},
        {"PaiFalecido", "1"},
        {"PaiIdade", "36"},
        {"PaiEstadoCivil", "Solteiro"},
        {"PaiEscolaridade", "Médio"},
        {"PaiProfissao", "pedreiro"},
        {"PaiPaisNaturalidade", "Brasil"},
        {"PaiEstadoNaturalidade", "RJ"},
        {"PaiLocalidade", "3304557"},
        {"PaiFiliacaoPai", "Pedro da Silva"},
        {"PaiFiliacaoMae", "Maria da Silva"},
        {"PaiDocumento", "RG 222 SSP/RJ"},
        {"PaiCep", "01000-000"},
        {"PaiLogradouro", "Avenida Dois"},
        {"PaiNumero", "200"},
        {"PaiComplemento", "Ap 3"},
        {"PaiBairro", "Sé"},
        {"PaiUf", "SP"},
        {"PaiMunicipio", "São Paulo"},
        {"PaiCodigoMunicipioIBGE", "3550308"},
        {"PaiPais", "Brasil"},
        {"Testemunha1Nome", "Marcos Lima"},
        {"Testemunha1EstadoCivil", "casado"},
        {"Testemunha1Profissao", "motorista"},
        {"Testemunha1PaisNaturalidade", "Brasil"},
        {"Testemunha1Documento", "RG 333"},
        {"Testemunha1Cep", "79000-222"},
        {"Testemunha1Logradouro", "Rua Três"},
        {"Testemunha1Numero", "30"},
        {"Testemunha1Complemento", "Fundos"},
        {"Testemunha1Bairro", "Vila Nova"},
        {"Testemunha1Uf", "MS"},
        {"Testemunha1Municipio", "Campo Grande"},
        {"Testemunha1CodigoMunicipioIBGE", "5002704"},
        {"Testemunha1Pais", "Brasil"},
        {"Testemunha2Nome", "Rosa Lima"},
        {"Testemunha2EstadoCivil", "solteira"},
        {"Testemunha2Profissao", "costureira"},
        {"Testemunha2PaisNaturalidade", "Brasil"},
        {"Testemunha2Documento", "RG 444"},
        {"Testemunha2Cep", ""},
        {"Testemunha2Logradouro", "Rua Quatro"},
        {"Testemunha2Numero", ""},
        {"Testemunha2Complemento", ""},
        {"Testemunha2Bairro", "Jardim"},
        {"Testemunha2Uf", "MS"},
        {"Testemunha2Municipio", "Dourados"},
        {"Testemunha2CodigoMunicipioIBGE", ""},
        {"Testemunha2Pais", "Brasil"},
        {"Observacao", "  Nascido às 14h30  "},
        {"RegistroIndígena", "TRUE"},
        {"Etnia", "Terena"},
    };
}

// The value of one element replaced (or added), or the element left out with
// a null text.
TElementos Com(TElementos p_Elementos, const QString& p_Nome, const QString& p_Valor)
{
    // The list came in by value, so the edit touches a copy and a shared base can serve many
    // cases.
    for (auto it = p_Elementos.begin(); it != p_Elementos.end(); ++it)
        if (it->first == p_Nome) {
            // Null and empty are different requests: QString() drops the element from the file,
            // while "" keeps it with no text. The import is tested with both.
            if (p_Valor.isNull())
                p_Elementos.erase(it);
            else
                it->second = p_Valor;
            // Leaving at once matters because erase has made the iterator invalid. It also means
            // that only the first element of that name is changed.
            return p_Elementos;
        }
    // A name not in the list goes to the end; removing one that is not there changes nothing.
    if (!p_Valor.isNull())
        p_Elementos.emplace_back(p_Nome, p_Valor);
    return p_Elementos;
}

QString Escapado(QString p_Texto)
{
    // The ampersand must be replaced first. Done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;", and the reader would give back "&lt;" instead of the original sign.
    return p_Texto.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// The file's text as a unit writes it: declaration, root, one element a line.
QString Documento(const TElementos& p_Elementos, const QString& p_Raiz = "RegistroCertidaoNascimento",
                  const QString& p_Codificacao = "UTF-8", const QString& p_Extra = QString())
{
    // p_Extra goes in raw and ahead of the elements, so whatever it repeats is met before the real
    // one. p_Codificacao only sets the name in the declaration; the caller must write bytes that
    // agree with it.
    QString xml = "<?xml version=\"1.0\" encoding=\"" + p_Codificacao + "\"?>\r\n<" + p_Raiz + ">\r\n" + p_Extra;
    for (const auto& [nome, valor] : p_Elementos)
        xml += "  <" + nome + ">" + Escapado(valor) + "</" + nome + ">\r\n";
    return xml + "</" + p_Raiz + ">\r\n";
}

// Fixture that gives each test four cities, one earlier birth entry and fixed registry settings,
// then imports files written to the test folder. Importa carries the common check: a refusal must
// leave the clerk's entry as it was, so tests that go through it need not repeat that.
class ImportacaoUnidadeInterligada : public TTesteNascimento {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so the SQL below and the releases on both
        // sides run while the base's setup is in force.
        TTesteNascimento::SetUp();
        TDadosCartorioMemoria::Libera();
        // These settings are static and outlive a test, so they are set again before each one.
        TCartorio::FolhasNascimento = 300;
        TCartorio::FVNascimento = "N";
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 3;
        // The IBGE codes here are the ones Completo uses, which is how a file's 5002704 becomes
        // CODCIDADE 501. The text goes through fromUtf8 because of the accent in SÃO PAULO.
        for (const char* c : {"(501, 'CAMPO GRANDE', 'MS', '5002704')", "(502, 'DOURADOS', 'MS', '5003702')",
                              "(503, 'SÃO PAULO', 'SP', '3550308')", "(504, 'RIO DE JANEIRO', 'RJ', '3304557')"})
            Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES ") + QString::fromUtf8(c));
        // The entry the next numbering counts from: with order 900 in book 4, the imported birth
        // is expected to get order 901 in the same book.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME) VALUES (1000, 1, 'R', 4, 12, 'F', 900, 'ANTERIOR')");
    }
    void TearDown() override
    {
        TDadosCartorioMemoria::Libera();
        TTesteNascimento::TearDown();
    }

    // Writes the bytes as given and returns the full path. This name hides the base's Grava, which
    // saves an entry, so that one has to be called as TTesteNascimento::Grava.
    QString Grava(const QString& p_Nome, const QByteArray& p_Bytes) const
    {
        // Joined with no separator, so Pasta() has to end in one.
        const QString caminho = Pasta() + p_Nome;
        QFile f(caminho);
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one. The same holds for the checks in Importa.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Bytes);
        // The file is closed when f goes out of scope on return, so the bytes are on disk before
        // the import opens it.
        return caminho;
    }
    // Encodes as UTF-8 whatever the declaration says; a file in another encoding must go through
    // Grava with its own bytes. A null text gives an empty file.
    QString GravaXml(const QString& p_Nome, const QString& p_Texto) const { return Grava(p_Nome, p_Texto.toUtf8()); }

    // The entry a clerk has on the screen before importing.
    static std::unique_ptr<TNascimentoCTR> NaTela()
    {
        // Two recognisable values that no test file contains, so Importa can tell an untouched
        // entry from a partly filled one.
        auto o = std::make_unique<TNascimentoCTR>();
        o->NOME = "JÁ DIGITADO";
        o->REG_NASC_VIVO = "99";
        return o;
    }
    // Imports one file over the clerk's entry; the entry, or nullptr when refused.
    std::unique_ptr<TNascimentoCTR> Importa(const QString& p_Arquivo, const QString& p_DNV = "123456789")
    {
        auto o = NaTela();
        // Kept only to compare addresses and never followed, because after a successful import the
        // object it pointed to may be gone.
        const TNascimentoCTR* antes = o.get();
        if (!ImportaNascimentoUnidadeInterligada(p_Arquivo, p_DNV, o)) {
            // A refusal must leave the same object in place, not an equal copy, with its two
            // marked fields unchanged.
            EXPECT_EQ(o.get(), antes);
            EXPECT_EQ(o->NOME, "JÁ DIGITADO");
            EXPECT_EQ(o->REG_NASC_VIVO, "99");
            return nullptr;
        }
        // On success the caller's pointer holds another entry: the import replaces the clerk's
        // entry instead of filling it in.
        EXPECT_NE(o.get(), antes);
        return o;
    }
    std::unique_ptr<TNascimentoCTR> ImportaElementos(const TElementos& p_Elementos, const QString& p_DNV = "123456789")
    {
        // The same file name serves each case; opening with WriteOnly empties the earlier file
        // first.
        return Importa(GravaXml("caso.xml", Documento(p_Elementos)), p_DNV);
    }
    // The refusals shown so far: text, caption and icon.
    QStringList Caixas() const
    {
        // Boxes pile up in the recorder until Limpa is called, so a test that runs several cases
        // clears it before each one.
        QStringList c;
        for (const auto& caixa : Gravador().caixas)
            c << caixa.texto + " | " + caixa.titulo + " | " + QString::number(caixa.icone);
        return c;
    }
    // Looks for a progress window that still exists, shown or hidden, so an import that merely hid
    // its window would fail the check as well.
    static bool ProgressoAberto()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmProcessando*>(w))
                return true;
        return false;
    }
};

// Follows one file through both stages: ImportarXML fills the record, then XML_Para_Nascimento
// turns the record into a new entry. Checking the record first shows which stage lost a value.
TEST_F(ImportacaoUnidadeInterligada, ArquivoCompletoEmOutraOrdemComIscasPreencheCadaColuna)
{
    // Reversed order, an attribute, unknown elements, a nested decoy of the
    // same name and a repeated element after the first.
    TElementos elementos = Completo();
    // Reversing puts each condition after what it governs: Etnia comes before RegistroIndígena,
    // ArogoCep before ArogoNome, DeclaranteNome before MaeDeclarante. An import that decided while
    // reading from top to bottom would lose these values.
    std::reverse(elementos.begin(), elementos.end());
    // These come ahead of the real elements. The nested Nome and the prefixed PaiNome must not be
    // taken for the root's own, while the MaeBairro with a child is the first of its name and so
    // wins over the later "Centro", leaving the district empty.
    const QString extra = "  <Hospital>Santa Casa</Hospital>\r\n"
                          "  <Dados><Nome>ISCA ANINHADA</Nome><MaeNome>ISCA</MaeNome></Dados>\r\n"
                          "  <MaeBairro><Nome>CHEIO</Nome></MaeBairro>\r\n"
                          "  <u:PaiNome xmlns:u=\"urn:unidade\">ISCA COM PREFIXO</u:PaiNome>\r\n";
    QString xml = Documento(elementos, "RegistroCertidaoNascimento", "UTF-8", extra);
    // The attribute contradicts the text on purpose: SEXO must come out as F, from the text.
    xml.replace("<Sexo>F</Sexo>", "<Sexo codigo=\"M\">F</Sexo>");
    // This second Nome sits at the end of the root, so NOME stays "Ana Clara de Souza" only if the
    // first one counts.
    xml.replace("</RegistroCertidaoNascimento>", "  <Nome>Repetido Depois</Nome>\r\n</RegistroCertidaoNascimento>");
    const QString caminho = GravaXml("completo.xml", xml);

    auto leitor = std::make_unique<TXML_RegistroNascimento>();
    // The typed number carries outer blanks and a hyphen and still matches; the record keeps the
    // digits alone, 123456789.
    ASSERT_TRUE(leitor->ImportarXML(caminho, " 12345678-9 "));
    EXPECT_FALSE(ProgressoAberto());
    EXPECT_TRUE(Caixas().isEmpty());
    // Valid only until the record is moved into XML_Para_Nascimento below; x must not be used
    // after that.
    const TXML_RegistroNascimento& x = *leitor;
    // The path is split in two: the bare file name here, and the folder with its closing separator
    // in FCaminhoArquivo.
    EXPECT_EQ(x.FArquivo, "completo.xml");
    EXPECT_EQ(x.FCaminhoArquivo, Pasta());
    EXPECT_EQ(x.FNascidoVivo, "123456789");
    EXPECT_EQ(x.FLocalOcorrencia, "Maternidade Cândido Mariano");
    EXPECT_EQ(x.FDataCadastro.Data(), QDate(2026, 12, 2));
    // There is no element for the hour; it is taken from the second half of DataNascimento.
    EXPECT_EQ(x.FHoraNascimento.Hora(), QTime(14, 30, 15));
    EXPECT_EQ(x.FObservacao, "Nascido às 14h30");
    // The signer's CEP keeps its hyphen in the record, unlike the witness's below, where
    // "79000-222" becomes "79000222".
    EXPECT_EQ(QStringList({x.FARogo->FArogoNome, x.FARogo->FArogoEstadoCivil, x.FARogo->FArogoProfissao,
                           x.FARogo->FArogoPaisNaturalidade, x.FARogo->FArogoDocumento, x.FARogo->FArogoCep}),
              QStringList({"Pedro Rogado", "Solteiro", "Pintor", "Brasil", "RG 777", "79000-111"}));
    EXPECT_EQ(x.FMae->FIdade, 34);
    EXPECT_FALSE(x.FMae->FFalecido);
    EXPECT_TRUE(x.FPai->FFalecido);
    EXPECT_EQ(x.FMae->FEscolaridade + "|" + x.FMae->FComplemento + "|" + x.FMae->FPais, "Superior|Casa 2|Brasil");
    // The decoy inside MaeBairro makes that element's text unreadable.
    EXPECT_EQ(x.FMae->FBairro, "");
    EXPECT_EQ(x.FTestemunha1->FCep, "79000222");
    EXPECT_TRUE(x.FIndigena->FRegistroIndigena);
    EXPECT_EQ(x.FIndigena->FEtnia, "Terena");

    // Hands the record over, which is why the checks on it come before this line.
    auto o = TXML_RegistroNascimento::XML_Para_Nascimento(std::move(leitor));
    ASSERT_TRUE(o);
    // Every other column as NovoRegistro gives a new birth.
    auto novo = TNascimentoCTR::NovoRegistro();
    // Puts the numbering, status and date columns into one text, so a single comparison covers
    // them. Nothing is saved between the import and NovoRegistro, so both entries should be
    // offered the same next number.
    auto numeracao = [](const TNascimentoCTR& n) {
        return QString("%1 %2/%3/%4/%5 %6%7%8 %9").arg(n.CODNASCIMENTO).arg(n.LIVRONASCIMENTO).arg(n.FOLHANASCIMENTO)
            .arg(n.ORDEMNASCIMENTO).arg(n.FRENTEVERSO).arg(n.TIPOINCLUSAO, n.SITUACAOREGISTRO, n.TIPOREGISTRO)
            .arg(n.DATAREGISTRO.TextoData());
    };
    EXPECT_EQ(numeracao(*o), numeracao(*novo));
    // Literal values as well, since the comparison above would also pass if both entries were
    // numbered wrongly in the same way.
    EXPECT_EQ(o->LIVRONASCIMENTO, 4);
    EXPECT_EQ(o->ORDEMNASCIMENTO, 901);
    // The registration date is neither of the file's dates, which are 01/12 for the birth and
    // 02/12 for DataCadastro.
    EXPECT_EQ(o->DATAREGISTRO.Data(), QDate(2026, 12, 17));
    EXPECT_EQ(o->LOCALNASCIMENTO + o->ADOCAO + o->INDIGENA + o->GRUPO_SANG, novo->LOCALNASCIMENTO + "NNNI");

    // Actual values, paired by position with the list below. A new column needs its row at the
    // same place in both lists: the names are there for the failure text and are not compared.
    const std::vector<std::pair<const char*, QString>> colunas = {
        {"GEMEO", o->GEMEO},
        {"TIPOGRAVIDEZ", QString::number(o->TIPOGRAVIDEZ)},
        {"NOME", o->NOME},
        {"SEXO", o->SEXO},
        {"DATANASC", o->DATANASC.TextoData()},
        {"HORANASC", o->HORANASC.TextoHora()},
        {"REG_NASC_VIVO", o->REG_NASC_VIVO},
        {"DECLARANTE", o->DECLARANTE},
        {"NOMEMAE", o->NOMEMAE},
        {"DATANASC_MAE", o->DATANASC_MAE.TextoData()},
        {"IDADEMAE", QString::number(o->IDADEMAE)},
        {"ESTADOCIVILMAE", o->ESTADOCIVILMAE},
        {"PROFISSAOMAE", o->PROFISSAOMAE},
        {"CODCIDADE_1", QString::number(o->CODCIDADE_1)},
        {"AVOMATERNO", o->AVOMATERNO},
        {"AVOMATERNA", o->AVOMATERNA},
        {"DOC_MAE", o->DOC_MAE},
        {"CEP", o->CEP},
        {"ENDERECO", o->ENDERECO},
        {"NUMEROPREDIO", o->NUMEROPREDIO},
        {"BAIRRO", o->BAIRRO},
        {"CODCIDADE", QString::number(o->CODCIDADE)},
        {"NOMEPAI", o->NOMEPAI},
        {"DATANASC_PAI", o->DATANASC_PAI.TextoData()},
        {"IDADEPAI", QString::number(o->IDADEPAI)},
        {"ESTADOCIVILPAI", o->ESTADOCIVILPAI},
        {"PROFISSAOPAI", o->PROFISSAOPAI},
        {"CODCIDADE_2", QString::number(o->CODCIDADE_2)},
        {"AVOPATERNO", o->AVOPATERNO},
        {"AVOPATERNA", o->AVOPATERNA},
        {"DOC_PAI", o->DOC_PAI},
        {"CEP_PAI", o->CEP_PAI},
        {"ENDERECO_PAI", o->ENDERECO_PAI},
        {"NUMEROPREDIO_PAI", o->NUMEROPREDIO_PAI},
        {"BAIRRO_PAI", o->BAIRRO_PAI},
        {"CODCIDADE_4", QString::number(o->CODCIDADE_4)},
        {"TESTEMUNHA1", o->TESTEMUNHA1},
        {"DADOSTEST1", o->DADOSTEST1},
        {"PROFISSAOTEST1", o->PROFISSAOTEST1},
        {"RGTESTEMUNHA1", o->RGTESTEMUNHA1},
        {"ENDERECOTEST1", o->ENDERECOTEST1},
        {"TESTEMUNHA2", o->TESTEMUNHA2},
        {"DADOSTEST2", o->DADOSTEST2},
        {"PROFISSAOTEST2", o->PROFISSAOTEST2},
        {"RGTESTEMUNHA2", o->RGTESTEMUNHA2},
        {"ENDERECOTEST2", o->ENDERECOTEST2},
        {"OBSERVACAO", o->OBSERVACAO},
    };
    // Some values show a conversion: Casada becomes 2, "79000-000" loses its hyphen, and the
    // declarant's parts are joined in capitals. The second witness has no number or complement, so
    // the address skips both along with their commas: "Rua Quatro, Jardim, Dourados/MS".
    const std::vector<std::pair<const char*, QString>> esperado = {
        {"GEMEO", "N"},
        {"TIPOGRAVIDEZ", "1"},
        {"NOME", "Ana Clara de Souza"},
        {"SEXO", "F"},
        {"DATANASC", "01/12/2026"},
        {"HORANASC", "14:30:15"},
        {"REG_NASC_VIVO", "123456789"},
        {"DECLARANTE", "CARLOS DECLARANTE, CASADO, MOTORISTA, RG 555"},
        {"NOMEMAE", "Joana de Souza"},
        {"DATANASC_MAE", "07/06/1992"},
        {"IDADEMAE", "34"},
        {"ESTADOCIVILMAE", "2"},
        {"PROFISSAOMAE", "professora"},
        {"CODCIDADE_1", "502"},
        {"AVOMATERNO", "Luiz de Souza"},
        {"AVOMATERNA", "Rita de Souza"},
        {"DOC_MAE", "RG 111 SSP/MS"},
        {"CEP", "79000000"},
        {"ENDERECO", "Rua Um"},
        {"NUMEROPREDIO", "10"},
        {"BAIRRO", ""},
        {"CODCIDADE", "501"},
        {"NOMEPAI", "José da Silva"},
        {"DATANASC_PAI", "04/05/1990"},
        {"IDADEPAI", "36"},
        {"ESTADOCIVILPAI", "1"},
        {"PROFISSAOPAI", "pedreiro"},
        {"CODCIDADE_2", "504"},
        {"AVOPATERNO", "Pedro da Silva"},
        {"AVOPATERNA", "Maria da Silva"},
        {"DOC_PAI", "RG 222 SSP/RJ"},
        {"CEP_PAI", "01000000"},
        {"ENDERECO_PAI", "Avenida Dois"},
        {"NUMEROPREDIO_PAI", "200"},
        {"BAIRRO_PAI", "Sé"},
        {"CODCIDADE_4", "503"},
        {"TESTEMUNHA1", "Marcos Lima"},
        {"DADOSTEST1", "casado"},
        {"PROFISSAOTEST1", "motorista"},
        {"RGTESTEMUNHA1", "RG 333"},
        {"ENDERECOTEST1", "Rua Três, 30, Fundos, Vila Nova, Campo Grande/MS"},
        {"TESTEMUNHA2", "Rosa Lima"},
        {"DADOSTEST2", "solteira"},
        {"PROFISSAOTEST2", "costureira"},
        {"RGTESTEMUNHA2", "RG 444"},
        {"ENDERECOTEST2", "Rua Quatro, Jardim, Dourados/MS"},
        // The unit's observation stays in the record.
        {"OBSERVACAO", ""},
    };
    // Must stop the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(colunas.size(), esperado.size());
    for (size_t i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(colunas[i].second, esperado[i].second) << colunas[i].first;
    // The flag has to be checked apart from the value: a date with no time also gives 00:00:00
    // with the flag false, so the hour alone cannot tell midnight from a missing hour.
    EXPECT_FALSE(o->HORANASC_IS_NULL);
    EXPECT_FALSE(o->HORANASC_SET_NULL);
}

TEST_F(ImportacaoUnidadeInterligada, CasosDosValoresDoArquivo)
{
    const auto base = Completo();
    using TVerifica = std::function<QString(const TNascimentoCTR&)>;
    // Each row changes one or two elements of the complete file and reads back the columns they
    // affect. Sex falls back to M for an empty text, "X" and a lower-case "f", while "I" is kept.
    // Twins count for "1" and "true" but not for "sim", and the pregnancy type follows along,
    // giving S2 or N1.
    const struct {
        const char* caso;
        // A null value in Com makes the "ausente" and "sem MaeLocalidade" rows, where the element
        // is missing altogether; "" makes those where it is there but empty.
        TElementos elementos;
        // Joins several columns into one text when they must agree, such as GEMEO with
        // TIPOGRAVIDEZ. In the date rows a mark or a few words stand for a null flag or an empty
        // date.
        TVerifica valor;
        // The cuts worked out: 58 letters, a blank and "b" make 60, so "cd" is lost. For the
        // declarant, 100 letters plus ", CASADO, MOTORISTA, " make 121, which leaves room for 29
        // of the 50 D's, hence 150 characters ending in DDD. Names drop apostrophes, digits and
        // ordinal signs, but the declarant's text keeps them.
        QString esperado;
    } casos[] = {
        {"sexo vazio", Com(base, "Sexo", ""), [](auto& o) { return o.SEXO; }, "M"},
        {"sexo X", Com(base, "Sexo", "X"), [](auto& o) { return o.SEXO; }, "M"},
        {"sexo I", Com(base, "Sexo", "I"), [](auto& o) { return o.SEXO; }, "I"},
        {"sexo em minúscula", Com(base, "Sexo", "f"), [](auto& o) { return o.SEXO; }, "M"},
        {"gêmeo ausente", Com(base, "Gemeo", QString()),
         [](auto& o) { return o.GEMEO + QString::number(o.TIPOGRAVIDEZ); }, "N1"},
        {"gêmeo 1", Com(base, "Gemeo", "1"), [](auto& o) { return o.GEMEO + QString::number(o.TIPOGRAVIDEZ); }, "S2"},
        {"gêmeo true", Com(base, "Gemeo", "true"), [](auto& o) { return o.GEMEO + QString::number(o.TIPOGRAVIDEZ); },
         "S2"},
        {"gêmeo sim", Com(base, "Gemeo", "sim"), [](auto& o) { return o.GEMEO + QString::number(o.TIPOGRAVIDEZ); },
         "N1"},
        {"nome só letras", Com(base, "Nome", "  ana  maria d'ávila 2º "), [](auto& o) { return o.NOME; },
         "ana maria dávila"},
        {"è fora do alfabeto", Com(base, "Nome", "Josè Sà-Ñandu"), [](auto& o) { return o.NOME; }, "Jos SàÑandu"},
        {"nome cortado em 60", Com(base, "Nome", QString(58, 'a') + " bcd"), [](auto& o) { return o.NOME; },
         QString(58, 'a') + " b"},
        {"os pais declarantes", Com(Com(base, "MaeDeclarante", "True"), "PaiDeclarante", "1"),
         [](auto& o) { return o.DECLARANTE; }, "OS PAIS: JOSÉ DA SILVA E JOANA DE SOUZA"},
        {"a mãe declarante", Com(Com(base, "MaeDeclarante", "1"), "MaeNome", "ana d'ávila 2ª"),
         [](auto& o) { return o.DECLARANTE + "|" + o.NOMEMAE; }, "A MÃE: ANA D'ÁVILA 2ª|ana dávila"},
        {"o pai declarante", Com(base, "PaiDeclarante", "-1"), [](auto& o) { return o.DECLARANTE; },
         "O PAI: JOSÉ DA SILVA"},
        {"declarante sem profissão", Com(base, "DeclaranteProfissao", ""), [](auto& o) { return o.DECLARANTE; },
         "CARLOS DECLARANTE, CASADO, RG 555"},
        {"declarante cortado em 150",
         Com(Com(base, "DeclaranteNome", QString(100, 'x')), "DeclaranteDocumento", QString(50, 'd')),
         [](auto& o) { return QString::number(o.DECLARANTE.size()) + o.DECLARANTE.right(3); }, "150DDD"},
        {"desquitada", Com(base, "MaeEstadoCivil", "Desquitada"), [](auto& o) { return o.ESTADOCIVILMAE; }, "5"},
        {"em união estável", Com(base, "MaeEstadoCivil", "em união estável"),
         [](auto& o) { return o.ESTADOCIVILMAE; }, "7"},
        {"solteira", Com(base, "MaeEstadoCivil", "Solteira"), [](auto& o) { return o.ESTADOCIVILMAE; }, "1"},
        {"viúva", Com(base, "MaeEstadoCivil", "viúva"), [](auto& o) { return o.ESTADOCIVILMAE; }, "3"},
        {"separada", Com(base, "MaeEstadoCivil", "Separada judicialmente"),
         [](auto& o) { return o.ESTADOCIVILMAE; }, "4"},
        {"divorciado", Com(base, "PaiEstadoCivil", "DIVORCIADO"), [](auto& o) { return o.ESTADOCIVILPAI; }, "6"},
        {"estado civil vazio", Com(base, "MaeEstadoCivil", ""), [](auto& o) { return o.ESTADOCIVILMAE; }, "0"},
        {"estado civil outro", Com(base, "MaeEstadoCivil", "ignorado"), [](auto& o) { return o.ESTADOCIVILMAE; },
         "0"},
        {"testemunha sem nome", Com(base, "Testemunha1Nome", ""),
         [](auto& o) { return o.TESTEMUNHA1 + o.DADOSTEST1 + o.PROFISSAOTEST1 + o.RGTESTEMUNHA1 + o.ENDERECOTEST1; },
         ""},
        {"testemunha sem rua", Com(base, "Testemunha2Logradouro", ""), [](auto& o) { return o.ENDERECOTEST2; }, ""},
        {"sem MaeLocalidade", Com(base, "MaeLocalidade", QString()),
         [](auto& o) { return QString::number(o.CODCIDADE_1); }, "0"},
        {"cidade que não existe", Com(base, "MaeCodigoMunicipioIBGE", "9999999"),
         [](auto& o) { return QString::number(o.CODCIDADE); }, "0"},
        {"cidade pelo nome", Com(Com(base, "MaeCodigoMunicipioIBGE", ""), "MaeMunicipio", "Dourados"),
         [](auto& o) { return QString::number(o.CODCIDADE); }, "502"},
        {"data sem hora", Com(base, "DataNascimento", "01/12/2026"),
         [](auto& o) { return o.DATANASC.TextoData() + " " + o.HORANASC.TextoHora() + (o.HORANASC_IS_NULL ? "*" : ""); },
         "01/12/2026 00:00:00"},
        {"hora sem segundos", Com(base, "DataNascimento", "01/12/2026 09:05"),
         [](auto& o) { return o.HORANASC.TextoHora(); }, "09:05:00"},
        {"data inválida", Com(base, "DataNascimento", "2026-12-01 10:00"),
         [](auto& o) { return QString(o.DATANASC.Vazia() ? "sem data" : "") + (o.HORANASC_IS_NULL ? " sem hora" : ""); },
         "sem data sem hora"},
        {"mãe sem data", Com(base, "MaeDataNascimento", "ontem"),
         [](auto& o) { return QString(o.DATANASC_MAE.Vazia() ? "sem data " : "") + QString::number(o.IDADEMAE); },
         "sem data 0"},
        {"idade da mãe no nascimento", Com(base, "MaeDataNascimento", "02/12/1992"),
         [](auto& o) { return QString::number(o.IDADEMAE); }, "33"},
    };
    for (const auto& c : casos) {
        // Names the row in any failure, since the rows share the same checks.
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        auto o = ImportaElementos(c.elementos);
        // Must end the test on a refusal, because the next line reads through the pointer.
        ASSERT_TRUE(o);
        // The mother's age is worked out, not taken from MaeIdade: born 02/12/1992, she is one day
        // short of 34 on 01/12/2026, so 33 is expected although the file says 34. For cities, an
        // empty code falls back to the name (Dourados gives 502), but an unknown code such as
        // 9999999 gives 0 even with a known name beside it.
        EXPECT_EQ(c.valor(*o), c.esperado);
        // Odd values are accepted without a message: an unreadable date leaves its column empty
        // and the import goes on.
        EXPECT_TRUE(Caixas().isEmpty());
    }
}

// Reads the record alone, since several of these fields have no column of their own in the entry.
TEST_F(ImportacaoUnidadeInterligada, RegistroDoLeitorComLeiturasCondicionais)
{
    // Without a signer's name the signer's other fields are not read; with a
    // parent as declarant the declarant's own elements are not; without the
    // indigenous flag the ethnic group is not.
    auto elementos = Com(Com(Com(Completo(), "ArogoNome", ""), "MaeDeclarante", "1"), "RegistroIndígena", "0");
    // "3x" is not a number, so the age becomes 0. The CEP has ten characters to show the order of
    // the steps: removing the hyphen first would leave nine digits, 790000001, instead of
    // 79000000.
    elementos = Com(Com(elementos, "MaeIdade", "3x"), "MaeCep", "79000-0001");
    auto leitor = std::make_unique<TXML_RegistroNascimento>();
    ASSERT_TRUE(leitor->ImportarXML(GravaXml("cond.xml", Documento(elementos)), "123456789"));
    // Joined, the two texts are empty only if both are, although the file still holds "Solteiro"
    // and "79000-111".
    EXPECT_EQ(leitor->FARogo->FArogoEstadoCivil + leitor->FARogo->FArogoCep, "");
    EXPECT_EQ(leitor->FDeclarante->FDeclaranteEstadoCivil + leitor->FDeclarante->FDeclaranteDocumento, "");
    // The record keeps the name's own case; the capitals seen in the entry's DECLARANTE come in
    // the later conversion.
    EXPECT_EQ(leitor->FDeclarante->FDeclaranteNome, "A mãe: Joana de Souza");
    EXPECT_EQ(leitor->FIndigena->FEtnia, "");
    EXPECT_EQ(leitor->FMae->FIdade, 0);
    EXPECT_EQ(leitor->FMae->FCep, "79000000");  // cut to 9, then the hyphen removed
}

// Each row pairs a file with a typed number and gives the one box expected, or none when the
// import must accept.
TEST_F(ImportacaoUnidadeInterligada, VerificacoesContraADNVDigitada)
{
    const auto base = Completo();
    // Shared by the rows for a different number, a missing one and one with a blank inside: outer
    // blanks are forgiven in the typed number, but the inner one in "1234 56789" is not.
    const QString semDnv = "Número da DNV informada não corresponde a DNV no arquivo XML. | DUXOR | 16";
    // In the row with more than 15 characters the file's number is cut before the hyphen goes:
    // "12345678901234-56" becomes "12345678901234-" and then "12345678901234", which matches what
    // was typed.
    const struct {
        const char* caso;
        QString xml;
        QString dnv;
        QString caixa;  // empty: accepted
    } casos[] = {
        {"raiz de outro nome", Documento(base, "RegistroNascimento"), "123456789",
         "O arquivo selecionado não é um arquivo válido | DUXOR | 16"},
        {"hífen no arquivo, digitada sem", Documento(base), "123456789", ""},
        {"hífen no arquivo, digitada com", Documento(base), "12345678-9", ""},
        {"branco dentro do número", Documento(Com(base, "NascidoVivo", "1234 56789")), "123456789", semDnv},
        {"outro número", Documento(base), "123456780", semDnv},
        {"mais de 15 caracteres", Documento(Com(base, "NascidoVivo", "12345678901234-56")), "12345678901234", ""},
        {"DNV ausente", Documento(Com(base, "NascidoVivo", QString())), "123456789", semDnv},
        {"situação em outra caixa", Documento(Com(base, "TipoSituacaoCertidao", "disponível para CA")), "123456789",
         "O Registro no arquivo XML não está diponível para CA. | DUXOR | 16"},
        // The checks stop at the first failure.
        {"DNV e situação erradas", Documento(Com(base, "TipoSituacaoCertidao", "Cancelada")), "1", semDnv},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        auto o = Importa(GravaXml("dnv.xml", c.xml), c.dnv);
        // Ties the result to the message: a file is accepted exactly when no box is expected, so
        // neither a silent refusal nor an acceptance with a warning passes.
        EXPECT_EQ(o != nullptr, c.caixa.isEmpty());
        // Comparing the whole list also catches a second box, which matters in the last row, where
        // both checks would fail.
        EXPECT_EQ(Caixas(), c.caixa.isEmpty() ? QStringList() : QStringList({c.caixa}));
        // Checked for accepted and refused files alike, since the window has to go on either way
        // out.
        EXPECT_FALSE(ProgressoAberto());
    }
}

// Each file here must be refused with a single box. Importa checks that the clerk's entry stayed
// intact.
TEST_F(ImportacaoUnidadeInterligada, ArquivosHostisSaoRecusadosSemMudarNada)
{
    // A recognisable text for the external entity to point at; if the reader ever fetched it, it
    // could show up in the refusal.
    const QString segredo = Grava("segredo.txt", "SENHA-SECRETA");
    // Has to equal the first line Documento writes, because the next statement cuts that line off
    // by its length. The DOCTYPE must go between the declaration and the root.
    const QString cabeca = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    QString corpo = Documento(Completo()).mid(cabeca.size());
    // Each level repeats the one before six times, so &d; would grow to 10 x 6 x 6 x 6 = 2160
    // letters. That is far below the size limit, so the refusal must come from the DOCTYPE itself.
    const QString entidades =
        cabeca + "<!DOCTYPE RegistroCertidaoNascimento [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">"
                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;\">]>\r\n" +
        QString(corpo).replace("<Nome>Ana Clara de Souza</Nome>", "<Nome>&d;</Nome>");
    // The copy through QString(corpo) is needed because replace edits in place, and corpo serves
    // both files.
    const QString externa = cabeca + "<!DOCTYPE RegistroCertidaoNascimento [<!ENTITY s SYSTEM \"file://" + segredo +
                            "\">]>\r\n" + QString(corpo).replace("<Nome>Ana Clara de Souza</Nome>", "<Nome>&s;</Nome>");
    QString grande = Documento(Completo());
    // The padding is a comment before the closing tag, so the file remains well formed and its
    // size is the only ground for refusing it.
    grande.replace("</RegistroCertidaoNascimento>", "<!--" + QString(2 * 1024 * 1024, 'x') + "-->\r\n</RegistroCertidaoNascimento>");
    QString quebrado = Documento(Completo());
    // Only the closing tag changes, so the reader meets the mismatch on the line of MaeNome.
    quebrado.replace("</MaeNome>", "</MaeNom>");
    // Holds the whole box, caption and icon included; the other rows give only the start of the
    // text, as what follows varies with the file.
    const QString doctype = "O arquivo XML traz uma declaração DOCTYPE, que não é aceita. | DUXOR | 16";

    const struct {
        const char* caso;
        QString xml;
        QString inicio;  // the start of the refusal shown
    } casos[] = {
        {"entidades aninhadas", entidades, doctype},
        {"entidade externa de arquivo local", externa, doctype},
        {"arquivo de 2 MB", grande, "O arquivo XML tem mais de 1 MB e não foi lido: "},
        {"arquivo quebrado", quebrado, "O arquivo XML não está bem formado: "},
        {"arquivo vazio", QString(), "O arquivo XML não está bem formado: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        EXPECT_FALSE(Importa(GravaXml("hostil.xml", c.xml)));
        // Has to stop the test when there is no box, because first() on an empty list is not
        // allowed.
        ASSERT_EQ(Gravador().caixas.size(), 1);
        EXPECT_TRUE(Caixas().first().startsWith(c.inicio)) << Caixas().first().toStdString();
        EXPECT_FALSE(Caixas().first().contains("SENHA-SECRETA"));
        EXPECT_FALSE(ProgressoAberto());
    }
    // The broken file's refusal names the reader's error and where it stopped.
    Gravador().Limpa();
    EXPECT_FALSE(Importa(GravaXml("hostil.xml", quebrado)));
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_TRUE(Gravador().caixas.first().texto.contains("(linha 18, coluna"));

    Gravador().Limpa();
    // No file of this name is written, so this reaches the refusal for a file that cannot be
    // opened, which must name the full path.
    EXPECT_FALSE(Importa(Pasta() + "nao_existe.xml"));
    EXPECT_EQ(Caixas(), QStringList({"Não foi possível abrir o arquivo XML: " + Pasta() + "nao_existe.xml | DUXOR | 16"}));
}

// The same entry is written in two encodings, and both must import alike by following the encoding
// each file declares.
TEST_F(ImportacaoUnidadeInterligada, Utf8ELatin1DecodificadosPelaDeclaracao)
{
    auto elementos = Com(Com(Completo(), "Nome", "João Ângelo Ção"), "MaeEstadoCivil", "VIÚVA");
    const QByteArray utf8 = Documento(elementos).toUtf8();
    QStringEncoder latin1(QStringEncoder::Latin1);
    // The declaration and the bytes must agree: the text says ISO-8859-1 and the encoder then
    // writes it that way. Every letter used here exists in Latin-1, so none is lost.
    const QByteArray iso = latin1(Documento(elementos, "RegistroCertidaoNascimento", "ISO-8859-1"));
    // Guards the test itself: "ã" is C3 A3 in UTF-8 and the single byte E3 in Latin-1. If the
    // encoder had produced UTF-8, both rounds would try the same encoding and prove nothing.
    ASSERT_FALSE(iso.contains("\xC3\xA3"));  // one byte per letter
    ASSERT_TRUE(iso.contains("Jo\xE3o"));
    for (const QByteArray& bytes : {utf8, iso}) {
        // Goes through Grava with raw bytes, since GravaXml would encode the text as UTF-8 again.
        auto o = Importa(Grava("codificado.xml", bytes));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->NOME, "João Ângelo Ção");
        // Recognising "VIÚVA" as 3 depends on the accented capital being decoded correctly, so
        // this covers more than copied text.
        EXPECT_EQ(o->ESTADOCIVILMAE, "3");
        EXPECT_EQ(o->BAIRRO_PAI, "Sé");
    }
    EXPECT_TRUE(Caixas().isEmpty());
}

// Takes an apostrophe through the import, the save and a fresh read, where quoting in the SQL
// could double it or cut the text.
TEST_F(ImportacaoUnidadeInterligada, DeclaranteComApostrofoGravadoELidoDeVoltaIntacto)
{
    auto o = ImportaElementos(Com(Com(Completo(), "MaeDeclarante", "true"), "MaeNome", "ana d'ávila"));
    ASSERT_TRUE(o);
    // Compared as hexadecimal bytes, so a failure shows a difference that would look the same on
    // screen, such as another kind of apostrophe.
    EXPECT_EQ(QString(o->DECLARANTE).toUtf8().toHex(), QString("A MÃE: ANA D'ÁVILA").toUtf8().toHex());
    // What the clerk completes on the form before saving.
    o->CODCIDADE_3 = 501;
    o->CODNATURALIDADE = 501;
    o->CODMATERNIDADE = 7;
    // The answer has to be queued before the save, which asks its question while it runs.
    Gravador().Responde(RESP_SIM);  // the unit's DNV saved as it came
    // Named through the base because the fixture's own Grava, which writes files, hides it.
    const bool gravou = TTesteNascimento::Grava(*o);
    // On failure it prints the last message the program showed, which usually says why the save
    // was refused.
    ASSERT_TRUE(gravou) << (Gravador().mensagens.isEmpty() ? std::string() : Gravador().mensagens.last().texto.toStdString());
    // Reads the row from the table and not from the object in memory. The declarant keeps the
    // apostrophe, while NOMEMAE had already lost it in the import.
    EXPECT_EQ(Linha(QString("SELECT DECLARANTE, NOMEMAE, NOME, CODCIDADE FROM NASCIMENTO WHERE CODNASCIMENTO = %1")
                        .arg(o->CODNASCIMENTO)),
              QStringList({"A MÃE: ANA D'ÁVILA", "ana dávila", "Ana Clara de Souza", "501"}));
}

TEST_F(ImportacaoUnidadeInterligada, PastaDasUnidadesAoLadoDoPrograma)
{
    const QString pasta = PastaUnidadeInterligada();
    // The closing slash is part of the result, so callers can append a file name directly, as the
    // next check does.
    EXPECT_EQ(pasta, PastaPrograma() + "UNIDADE_INTERLIGADA/");
    // Asking for the folder is enough to have its PROCESSADO subfolder in place; the test creates
    // neither.
    EXPECT_TRUE(QDir(pasta + "PROCESSADO").exists());
    EXPECT_EQ(PastaUnidadeInterligada(), pasta);  // already there: nothing else happens
}

// A plain TEST without the fixture, as these two functions work on text alone and need no
// database.
TEST(LetrasDosNomes, AlfabetoDosNomes)
{
    // Accented letters take two bytes in UTF-8, so they must be decoded before at(0) can give the
    // whole letter.
    for (const char* letra : {"a", "Z", "á", "Ç", "ñ", "ü", "Ï", "õ"})
        EXPECT_TRUE(LetraValida(QString::fromUtf8(letra).at(0))) << letra;
    // The blank is not a letter here, yet names keep one between words, so MantemSomenteLetras has
    // to treat blanks apart from this test.
    for (const char* outro : {"è", "1", "-", "'", ".", "º", "\t", " "})
        EXPECT_FALSE(LetraValida(QString::fromUtf8(outro).at(0))) << outro;
    // Runs of blanks shrink to one and the outer ones go, but a hyphen is dropped with nothing in
    // its place, so "Silva-Souza" becomes one word.
    EXPECT_EQ(MantemSomenteLetras("  Maria\t da   Silva-Souza. "), "Maria da SilvaSouza");
    EXPECT_EQ(MantemSomenteLetras(""), "");
}

}  // namespace
