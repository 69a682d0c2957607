/*
 * Reads the XML file of one birth, checks that it is the entry asked for, and turns its texts into
 * a new TNascimentoCTR. ImportaNascimentoUnidadeInterligada drives it: ImportarXML loads the
 * reader, then XML_Para_Nascimento consumes it and returns the entry. Loading has two stages: the
 * document first becomes a table of tag names and texts, and the typed fields are filled from that
 * table only after the root, DNV and situation checks pass. A tag absent from the table reads as
 * an empty text, so optional data needs no special handling. The letter filter for names and the
 * working folder of these files are also here.
 */
#include "birth/nascimento/XMLRegNascUnidInterligada.h"

#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

namespace {

const QString RAIZ = QStringLiteral("RegistroCertidaoNascimento");
// A unit's file holds one birth as a flat list of short texts: anything much
// larger is not such a file.
constexpr qint64 TAMANHO_MAXIMO = 1024 * 1024;

// Reads the whole document (so a fault anywhere refuses it), keeping the
// root's name and the text of each of its direct children.
bool LeDocumento(const QString& p_Arquivo, QString& p_Raiz, QHash<QString, QString>& p_Elementos, QString& p_Erro)
{
    // isFile is tested first so that a folder or a missing path gets the same message as a file
    // that cannot be opened.
    QFile arquivo(p_Arquivo);
    if (!QFileInfo(p_Arquivo).isFile() || !arquivo.open(QIODevice::ReadOnly)) {
        p_Erro = QStringLiteral("Não foi possível abrir o arquivo XML: ") + p_Arquivo;
        return false;
    }
    // Tested before readAll, so an oversized file is never brought into memory. A file of exactly
    // 1,048,576 bytes still passes.
    if (arquivo.size() > TAMANHO_MAXIMO) {
        p_Erro = QStringLiteral("O arquivo XML tem mais de 1 MB e não foi lido: ") + p_Arquivo;
        return false;
    }
    // The reader decodes the bytes by the file's own declaration.
    QXmlStreamReader leitor(arquivo.readAll());
    // Depth of the element being read: 1 is the root, 2 a direct child whose text is kept, 3 or
    // more something nested inside a child.
    int nivel = 0;
    QString nome, texto;
    bool aninhado = false;
    // atEnd also becomes true when the reader meets a fault, so leaving this loop does not mean
    // success; hasError below tells the two apart.
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::DTD:
            // Refused before any entity it declares can be expanded or fetched.
            p_Erro = QStringLiteral("O arquivo XML traz uma declaração DOCTYPE, que não é aceita.");
            return false;
        case QXmlStreamReader::StartElement:
            ++nivel;
            if (nivel == 1) {
                p_Raiz = leitor.qualifiedName().toString();
            } else if (nivel == 2) {
                nome = leitor.qualifiedName().toString();
                // Each child starts afresh; without these two resets the text or the nested mark
                // of the previous child would carry over into this one.
                texto.clear();
                aninhado = false;
            } else {
                // A child with elements inside is not a plain text. The mark makes its entry an
                // empty text instead of the loose characters around the inner tags.
                aninhado = true;
            }
            break;
        case QXmlStreamReader::Characters:
            // Appended, not assigned, because the reader may deliver one element's text in several
            // pieces, for instance around a CDATA section.
            if (nivel == 2)
                texto += leitor.text();
            break;
        case QXmlStreamReader::EndElement:
            // When a tag is repeated the first one stays. The test needs the depth before it is
            // lowered: the end of a child is seen at 2, and only then does the level go back to 1.
            if (nivel == 2 && !p_Elementos.contains(nome))
                p_Elementos.insert(nome, aninhado ? QString() : texto);
            --nivel;
            break;
        default:
            break;
        }
    }
    // By now p_Elementos may already hold the children read before the fault, so a caller must not
    // use it after a false return.
    if (leitor.hasError()) {
        p_Erro = QStringLiteral("O arquivo XML não está bem formado: %1 (linha %2, coluna %3).")
                     .arg(leitor.errorString())
                     .arg(leitor.lineNumber())
                     .arg(leitor.columnNumber());
        return false;
    }
    return true;
}

// Apara runs before the cut, so the length counts from the text it returns, and again after it,
// because the cut may leave a new end, such as the space between two words.
QString Cortado(const QString& p_Texto, int p_Tamanho) { return Apara(Apara(p_Texto).left(p_Tamanho)); }

// The text comes by value, so the caller's own string is not changed.
QString SemHifen(QString p_Texto) { return p_Texto.remove(QLatin1Char('-')); }

// Joins the filled parts of a witness's address. "Rua A", "10", no complement, "Centro", "Recife"
// and "PE" give "Rua A, 10, Centro, Recife/PE". Without a street the result stays empty whatever
// the other parts hold, since each is added only to a text already begun.
QString EnderecoTestemunha(const TTestemunha& t)
{
    QString endereco = t.FLogradouro;
    for (const QString* parte : {&t.FNumero, &t.FComplemento, &t.FBairro})
        if (!endereco.isEmpty() && !parte->isEmpty())
            endereco += QStringLiteral(", ") + *parte;
    if (!endereco.isEmpty() && !t.FMunicipio.isEmpty())
        endereco += QStringLiteral(", ") + t.FMunicipio + QLatin1Char('/') + t.FUf;
    // The parts at their full read lengths would come to 142 characters (40, 6, 15, 30, 40 and 2,
    // plus 9 of separators), so the cut can take effect.
    return endereco.left(120);
}

// A city look-up of the file's texts; only when there is something to look for.
void DefineCidade(int& p_Coluna, const QString& p_CodIBGE, const QString& p_Cidade, const QString& p_UF)
{
    // A state alone is not enough to start a look-up.
    if (p_CodIBGE.isEmpty() && p_Cidade.isEmpty())
        return;
    const int codigo = TNascimentoCTR::RetornaCodigoCidade(p_CodIBGE, p_Cidade, p_UF);
    // A result of zero or less leaves the column with the value the new entry already had.
    if (codigo > 0)
        p_Coluna = codigo;
}

}  // namespace

// The parts are created with the reader, so the loading and conversion methods can dereference
// them without a null test, even for a file that brings none of their tags.
TXML_RegistroNascimento::TXML_RegistroNascimento()
    : FARogo(std::make_unique<TARogo>())
    , FDeclarante(std::make_unique<TDeclarante>())
    , FMae(std::make_unique<TMae>())
    , FPai(std::make_unique<TPai>())
    , FTestemunha1(std::make_unique<TTestemunha1>())
    , FTestemunha2(std::make_unique<TTestemunha2>())
    , FIndigena(std::make_unique<TIndigena>())
{
}

TXML_RegistroNascimento::~TXML_RegistroNascimento() = default;

// Returns the text of a tag, or an empty text when the file lacks it. A negative p_Tamanho means
// no cut.
QString TXML_RegistroNascimento::RetornaValorTag(const QString& p_Tag, int p_Tamanho) const
{
    const QString texto = m_Elementos.value(p_Tag);
    return p_Tamanho < 0 ? Apara(texto) : Cortado(texto, p_Tamanho);
}

// Accepts the words true and false in any case, or a number, where anything but zero is true.
// "TRUE" and "1" give true; "0", an empty text and any other word give false.
bool TXML_RegistroNascimento::RetornaValorTagBooleano(const QString& p_Tag) const
{
    const QString texto = RetornaValorTag(p_Tag);
    if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool numero = false;
    const double valor = QLocale::c().toDouble(texto, &numero);
    return numero && valor != 0.0;
}

// Only the first ten characters count, so "05/03/2020 14:30:00" gives 5 March 2020. A missing or
// invalid date gives a default TDateTime, which the conversion tests with Vazia.
TDateTime TXML_RegistroNascimento::RetornaValorTagData(const QString& p_Tag) const
{
    const QDate data = QDate::fromString(RetornaValorTag(p_Tag).left(10), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? TDateTime::DeData(data) : TDateTime();
}

TDateTime TXML_RegistroNascimento::RetornaValorTagHora(const QString& p_Tag) const
{
    // The time follows the ten characters of the date in the same tag: from "05/03/2020 14:30:00"
    // this takes " 14:30:00". The seconds are optional, hence the two formats tried below.
    const QString texto = Apara(RetornaValorTag(p_Tag).mid(10, 10));
    for (const char* formato : {"H:mm:ss", "H:mm"}) {
        const QTime hora = QTime::fromString(texto, QLatin1String(formato));
        if (hora.isValid())
            return TDateTime::DeHora(hora);
    }
    return TDateTime();
}

// Finds the code by a piece of the word, so that both genders match: "Casado" and "casada" contain
// CASAD and give "2". The first row that matches wins, so a text with both SOLTEIR and UNIÃO gives
// "1". An empty or unknown text gives "0".
QString TXML_RegistroNascimento::RetornaCodigoEstadoCivil(const QString& p_Texto)
{
    const QString texto = p_Texto.toUpper();
    if (texto.isEmpty())
        return QStringLiteral("0");
    const struct {
        const char* codigo;
        std::initializer_list<const char*> partes;
    } tabela[] = {
        {"1", {"SOLTEIR"}},
        {"2", {"CASAD"}},
        {"3", {"VIÚV", "VIUV"}},
        {"4", {"SEPARA"}},
        {"5", {"DESQUIT"}},
        {"6", {"DIVORCIAD"}},
        {"7", {"UNIÃO", "UNIAO", "ESTÁVEL", "ESTAVEL"}},
    };
    for (const auto& linha : tabela)
        for (const char* parte : linha.partes)
            if (texto.contains(QString::fromUtf8(parte)))
                return QString::fromLatin1(linha.codigo);
    return QStringLiteral("0");
}

// Fills one parent from the tags that begin with p: with "Mae", the date comes from
// MaeDataNascimento. The name and the declarant flag are not read here; CarregaDadosXML sets them
// earlier because the declarant's text needs them.
void TXML_RegistroNascimento::LeGenitor(TGenitor& g, const QString& p) const
{
    g.FDataNascimento = RetornaValorTagData(p + QStringLiteral("DataNascimento"));
    g.FSexo = RetornaValorTag(p + QStringLiteral("Sexo"), 1);
    g.FFalecido = RetornaValorTagBooleano(p + QStringLiteral("Falecido"));
    // A text that is not a whole number gives 0.
    g.FIdade = RetornaValorTag(p + QStringLiteral("Idade"), 3).toInt();
    g.FEstadoCivil = RetornaValorTag(p + QStringLiteral("EstadoCivil"), 30);
    g.FEscolaridade = RetornaValorTag(p + QStringLiteral("Escolaridade"), 50);
    g.FProfissao = RetornaValorTag(p + QStringLiteral("Profissao"), 40);
    g.FPaisNaturalidade = RetornaValorTag(p + QStringLiteral("PaisNaturalidade"), 100);
    g.FEstadoNaturalidade = RetornaValorTag(p + QStringLiteral("EstadoNaturalidade"), 2);
    g.FLocalidade = RetornaValorTag(p + QStringLiteral("Localidade"), 9);
    g.FFiliacaoPai = RetornaValorTag(p + QStringLiteral("FiliacaoPai"), 60);
    g.FFiliacaoMae = RetornaValorTag(p + QStringLiteral("FiliacaoMae"), 60);
    g.FDocumento = RetornaValorTag(p + QStringLiteral("Documento"), 150);
    // Nine characters leave room for the hyphen: "50000-000" is read whole and becomes "50000000".
    g.FCep = SemHifen(RetornaValorTag(p + QStringLiteral("Cep"), 9));
    g.FLogradouro = RetornaValorTag(p + QStringLiteral("Logradouro"), 40);
    g.FNumero = RetornaValorTag(p + QStringLiteral("Numero"), 6);
    g.FComplemento = RetornaValorTag(p + QStringLiteral("Complemento"), 15);
    g.FBairro = RetornaValorTag(p + QStringLiteral("Bairro"), 30);
    g.FUf = RetornaValorTag(p + QStringLiteral("Uf"), 2);
    g.FMunicipio = RetornaValorTag(p + QStringLiteral("Municipio"), 40);
    g.FCodigoMunicipioIBGE = RetornaValorTag(p + QStringLiteral("CodigoMunicipioIBGE"), 9);
    g.FPais = RetornaValorTag(p + QStringLiteral("Pais"), 100);
}

void TXML_RegistroNascimento::LeTestemunha(TTestemunha& t, const QString& p) const
{
    t.FNome = RetornaValorTag(p + QStringLiteral("Nome"), 60);
    t.FEstadoCivil = RetornaValorTag(p + QStringLiteral("EstadoCivil"), 30);
    t.FProfissao = RetornaValorTag(p + QStringLiteral("Profissao"), 40);
    t.FPaisNaturalidade = RetornaValorTag(p + QStringLiteral("PaisNaturalidade"), 100);
    t.FDocumento = RetornaValorTag(p + QStringLiteral("Documento"), 25);
    t.FCep = SemHifen(RetornaValorTag(p + QStringLiteral("Cep"), 9));
    t.FLogradouro = RetornaValorTag(p + QStringLiteral("Logradouro"), 40);
    t.FNumero = RetornaValorTag(p + QStringLiteral("Numero"), 6);
    t.FComplemento = RetornaValorTag(p + QStringLiteral("Complemento"), 15);
    t.FBairro = RetornaValorTag(p + QStringLiteral("Bairro"), 30);
    t.FUf = RetornaValorTag(p + QStringLiteral("Uf"), 2);
    t.FMunicipio = RetornaValorTag(p + QStringLiteral("Municipio"), 40);
    t.FCodigoMunicipioIBGE = RetornaValorTag(p + QStringLiteral("CodigoMunicipioIBGE"), 9);
    t.FPais = RetornaValorTag(p + QStringLiteral("Pais"), 100);
    // Must stay last: it is built from the address fields read above.
    t.FEndereco = EnderecoTestemunha(t);
}

// Loads the fields from the file, or returns false with the reason in p_Erro. Every check comes
// before the first field is assigned, so a refused file leaves the fields as they were, while the
// table of tags may already hold its contents.
bool TXML_RegistroNascimento::CarregaDadosXML(const QString& p_NomeArquivoXML, const QString& p_DNV, QString& p_Erro)
{
    m_Raiz.clear();
    m_Elementos.clear();
    if (!LeDocumento(p_NomeArquivoXML, m_Raiz, m_Elementos, p_Erro))
        return false;
    if (m_Raiz != RAIZ) {
        p_Erro = QStringLiteral("O arquivo selecionado não é um arquivo válido");
        return false;
    }
    const QString nascidoVivo = SemHifen(RetornaValorTag(QStringLiteral("NascidoVivo"), 15));
    // Hyphens are dropped on both sides, so "30-12345678-9" in the file matches "30123456789" as
    // typed.
    if (nascidoVivo != SemHifen(Apara(p_DNV))) {
        p_Erro = QStringLiteral("Número da DNV informada não corresponde a DNV no arquivo XML.");
        return false;
    }
    const QString situacao = RetornaValorTag(QStringLiteral("TipoSituacaoCertidao"), 100);
    // An exact comparison, accent and letter case included.
    if (situacao != QStringLiteral("Disponível para CA")) {
        p_Erro = QStringLiteral("O Registro no arquivo XML não está diponível para CA.");
        return false;
    }

    // Created only once the file is accepted, and kept in a variable so that it lasts until the
    // method returns.
    const std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Lendo arquivo XML")));
    FNascidoVivo = nascidoVivo;
    FTipoSituacaoCertidao = situacao;
    FGemeo = RetornaValorTagBooleano(QStringLiteral("Gemeo"));
    FLocalOcorrencia = RetornaValorTag(QStringLiteral("LocalOcorrencia"), 50);
    FDataNascimento = RetornaValorTagData(QStringLiteral("DataNascimento"));
    // Same tag as the date: the one text carries both.
    FHoraNascimento = RetornaValorTagHora(QStringLiteral("DataNascimento"));
    FNome = RetornaValorTag(QStringLiteral("Nome"), 60);
    FSexo = RetornaValorTag(QStringLiteral("Sexo"), 1);
    // Only the first character was read, so "Feminino" arrives as "F". Any value outside these
    // three, an absent tag included, becomes "M".
    if (FSexo != QLatin1String("M") && FSexo != QLatin1String("F") && FSexo != QLatin1String("I"))
        FSexo = QStringLiteral("M");
    FDataCadastro = RetornaValorTagData(QStringLiteral("DataCadastro"));

    TARogo& r = *FARogo;
    r.FArogoNome = RetornaValorTag(QStringLiteral("ArogoNome"), 100);
    // Without a name the remaining details are not read.
    if (!r.FArogoNome.isEmpty()) {
        r.FArogoEstadoCivil = RetornaValorTag(QStringLiteral("ArogoEstadoCivil"), 50);
        r.FArogoProfissao = RetornaValorTag(QStringLiteral("ArogoProfissao"), 100);
        r.FArogoPaisNaturalidade = RetornaValorTag(QStringLiteral("ArogoPaisNaturalidade"), 100);
        r.FArogoDocumento = RetornaValorTag(QStringLiteral("ArogoDocumento"), 100);
        r.FArogoCep = RetornaValorTag(QStringLiteral("ArogoCep"), 10);
    }

    FMae->FDeclarante = RetornaValorTagBooleano(QStringLiteral("MaeDeclarante"));
    FMae->FNome = RetornaValorTag(QStringLiteral("MaeNome"), 60);
    FPai->FDeclarante = RetornaValorTagBooleano(QStringLiteral("PaiDeclarante"));
    FPai->FNome = RetornaValorTag(QStringLiteral("PaiNome"), 60);
    TDeclarante& d = *FDeclarante;
    // The parents' flags outrank the Declarante tags, which are read only when neither parent is
    // the declarant. With both flags set the text is "Os pais: ", the father's name, " e " and the
    // mother's name.
    if (FMae->FDeclarante && FPai->FDeclarante) {
        d.FDeclaranteNome = QStringLiteral("Os pais: ") + FPai->FNome + QStringLiteral(" e ") + FMae->FNome;
    } else if (FMae->FDeclarante) {
        d.FDeclaranteNome = QStringLiteral("A mãe: ") + FMae->FNome;
    } else if (FPai->FDeclarante) {
        d.FDeclaranteNome = QStringLiteral("O pai: ") + FPai->FNome;
    } else {
        d.FDeclaranteNome = RetornaValorTag(QStringLiteral("DeclaranteNome"), 100);
        d.FDeclaranteEstadoCivil = RetornaValorTag(QStringLiteral("DeclaranteEstadoCivil"), 50);
        d.FDeclaranteProfissao = RetornaValorTag(QStringLiteral("DeclaranteProfissao"), 50);
        d.FDeclaranteDocumento = RetornaValorTag(QStringLiteral("DeclaranteDocumento"), 50);
        for (const QString* parte : {&d.FDeclaranteEstadoCivil, &d.FDeclaranteProfissao, &d.FDeclaranteDocumento})
            if (!parte->isEmpty())
                d.FDeclaranteNome += QStringLiteral(", ") + *parte;
    }
    // Name and details together can reach 256 characters (100, then three times 2 + 50), so the
    // joined text is cut here and not part by part.
    d.FDeclaranteNome = d.FDeclaranteNome.left(150);

    LeGenitor(*FMae, QStringLiteral("Mae"));
    LeGenitor(*FPai, QStringLiteral("Pai"));
    LeTestemunha(*FTestemunha1, QStringLiteral("Testemunha1"));
    LeTestemunha(*FTestemunha2, QStringLiteral("Testemunha2"));
    FObservacao = RetornaValorTag(QStringLiteral("Observacao"));
    // The accent belongs to the tag name, and the table is searched by the exact name.
    FIndigena->FRegistroIndigena = RetornaValorTagBooleano(QStringLiteral("RegistroIndígena"));
    if (FIndigena->FRegistroIndigena)
        FIndigena->FEtnia = RetornaValorTag(QStringLiteral("Etnia"));
    return true;
}

// Loads the file and shows the user the reason when it is refused, so a caller has no message of
// its own to give. The file name and folder are recorded only on success.
bool TXML_RegistroNascimento::ImportarXML(const QString& p_NomeArquivoXML, const QString& p_DNV)
{
    QString erro;
    if (!CarregaDadosXML(p_NomeArquivoXML, p_DNV, erro)) {
        // A failed reading can leave the root and some tags behind; clearing them keeps texts of a
        // refused file from being returned by later tag reads.
        m_Raiz.clear();
        m_Elementos.clear();
        CaixaMensagemSistema(erro, QStringLiteral("DUXOR"), MSG_ERRO);
        return false;
    }
    const QFileInfo arquivo(p_NomeArquivoXML);
    FArquivo = arquivo.fileName();
    FCaminhoArquivo = arquivo.absolutePath() + QLatin1Char('/');
    return true;
}

// Builds a new entry from a loaded reader, which it takes over; a null reader gives a null entry.
// Columns without data in the file either receive an empty text or, where a test guards them, keep
// what NovoRegistro gave them.
std::unique_ptr<TNascimentoCTR> TXML_RegistroNascimento::XML_Para_Nascimento(
    std::unique_ptr<TXML_RegistroNascimento> p_XMLRegNascUnidInterligada)
{
    // Owned here: freed on return and on a failure alike.
    const std::unique_ptr<TXML_RegistroNascimento> leitor = std::move(p_XMLRegNascUnidInterligada);
    if (!leitor)
        return nullptr;
    const TXML_RegistroNascimento& x = *leitor;
    auto o = TNascimentoCTR::NovoRegistro();

    // Both columns come from the same flag and must keep agreeing.
    o->GEMEO = x.FGemeo ? QStringLiteral("S") : QStringLiteral("N");
    o->TIPOGRAVIDEZ = x.FGemeo ? 2 : 1;
    o->NOME = MantemSomenteLetras(x.FNome);
    o->SEXO = x.FSexo;
    // The time goes in only together with a valid date; otherwise the date, the time and the two
    // null marks stay untouched.
    if (!x.FDataNascimento.Vazia()) {
        o->DATANASC = x.FDataNascimento;
        o->HORANASC = x.FHoraNascimento;
        o->HORANASC_IS_NULL = false;
        o->HORANASC_SET_NULL = false;
    }
    o->REG_NASC_VIVO = x.FNascidoVivo;
    o->DECLARANTE = x.FDeclarante->FDeclaranteNome.toUpper();

    const TMae& m = *x.FMae;
    o->NOMEMAE = MantemSomenteLetras(m.FNome);
    if (!m.FDataNascimento.Vazia()) {
        o->DATANASC_MAE = m.FDataNascimento;
        // The age is worked out against the child's date of birth, so DATANASC has to be filled
        // before this point. The father's age below depends on the same order.
        o->IDADEMAE = CalculaIdade(m.FDataNascimento, o->DATANASC).toInt();
    }
    o->ESTADOCIVILMAE = RetornaCodigoEstadoCivil(m.FEstadoCivil);
    o->PROFISSAOMAE = m.FProfissao;
    // The birthplace comes as a code with no city name, so an empty FLocalidade means no look-up.
    // The address further down can be found by code or by name.
    DefineCidade(o->CODCIDADE_1, m.FLocalidade, QString(), m.FEstadoNaturalidade);
    o->AVOMATERNO = MantemSomenteLetras(m.FFiliacaoPai);
    o->AVOMATERNA = MantemSomenteLetras(m.FFiliacaoMae);
    o->DOC_MAE = m.FDocumento;
    o->CEP = m.FCep;
    o->ENDERECO = m.FLogradouro;
    o->NUMEROPREDIO = m.FNumero;
    o->BAIRRO = m.FBairro;
    DefineCidade(o->CODCIDADE, m.FCodigoMunicipioIBGE, m.FMunicipio, m.FUf);

    const TPai& p = *x.FPai;
    o->NOMEPAI = MantemSomenteLetras(p.FNome);
    if (!p.FDataNascimento.Vazia()) {
        o->DATANASC_PAI = p.FDataNascimento;
        o->IDADEPAI = CalculaIdade(p.FDataNascimento, o->DATANASC).toInt();
    }
    o->ESTADOCIVILPAI = RetornaCodigoEstadoCivil(p.FEstadoCivil);
    o->PROFISSAOPAI = p.FProfissao;
    DefineCidade(o->CODCIDADE_2, p.FLocalidade, QString(), p.FEstadoNaturalidade);
    o->AVOPATERNO = MantemSomenteLetras(p.FFiliacaoPai);
    o->AVOPATERNA = MantemSomenteLetras(p.FFiliacaoMae);
    o->DOC_PAI = p.FDocumento;
    o->CEP_PAI = p.FCep;
    o->ENDERECO_PAI = p.FLogradouro;
    o->NUMEROPREDIO_PAI = p.FNumero;
    o->BAIRRO_PAI = p.FBairro;
    DefineCidade(o->CODCIDADE_4, p.FCodigoMunicipioIBGE, p.FMunicipio, p.FUf);

    // A witness's five columns only when the file names the witness.
    auto testemunha = [](const TTestemunha& t, QString& p_Nome, QString& p_Dados, QString& p_Profissao,
                         QString& p_Documento, QString& p_Endereco) {
        if (t.FNome.isEmpty())
            return;
        p_Nome = t.FNome;
        // The marital status of a witness is kept as the file's text, unlike that of the parents,
        // which becomes a code.
        p_Dados = t.FEstadoCivil;
        p_Profissao = t.FProfissao;
        p_Documento = t.FDocumento;
        p_Endereco = t.FEndereco;
    };
    testemunha(*x.FTestemunha1, o->TESTEMUNHA1, o->DADOSTEST1, o->PROFISSAOTEST1, o->RGTESTEMUNHA1, o->ENDERECOTEST1);
    testemunha(*x.FTestemunha2, o->TESTEMUNHA2, o->DADOSTEST2, o->PROFISSAOTEST2, o->RGTESTEMUNHA2, o->ENDERECOTEST2);
    return o;
}

// The letter is raised to upper case before the search, so the list needs only capitals. Accented
// letters outside it, such as "Ö", are refused.
bool LetraValida(QChar p_Caractere)
{
    static const QString alfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÀÂÊÔÄÏÜÃÕÑÇ");
    return alfabeto.contains(p_Caractere.toUpper());
}

// Keeps letters and spaces and drops everything else, digits, hyphens and tabs included, putting
// nothing in their place: "Ana-Maria 2" becomes "AnaMaria".
QString MantemSomenteLetras(const QString& p_Texto)
{
    QString letras;
    for (const QChar c : p_Texto)
        if (c == QLatin1Char(' ') || LetraValida(c))
            letras += c;
    letras = Apara(letras);
    // One replace pass only halves a run of spaces: four become two, then one. Hence the loop
    // until no pair is left.
    while (letras.contains(QLatin1String("  ")))
        letras.replace(QLatin1String("  "), QLatin1String(" "));
    return letras;
}

// Returns the folder with its final slash, ready for a file name to be added. mkpath creates
// missing parents too, so asking for the inner folder also makes the outer one.
QString PastaUnidadeInterligada()
{
    const QString pasta = PastaPrograma() + QStringLiteral("UNIDADE_INTERLIGADA/");
    QDir().mkpath(pasta + QStringLiteral("PROCESSADO"));
    return pasta;
}

// Runs the whole import. p_Nascimento is replaced only at the very end, so after a false return
// the caller still has the entry it passed in.
bool ImportaNascimentoUnidadeInterligada(const QString& p_Arquivo, const QString& p_DNV,
                                         std::unique_ptr<TNascimentoCTR>& p_Nascimento)
{
    auto leitor = std::make_unique<TXML_RegistroNascimento>();
    if (!leitor->ImportarXML(p_Arquivo, p_DNV))
        return false;
    auto novo = TXML_RegistroNascimento::XML_Para_Nascimento(std::move(leitor));
    if (!novo)
        return false;
    p_Nascimento = std::move(novo);
    return true;
}
