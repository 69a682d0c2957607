/*
 * Loads the office's record and prepares it for saving. PodeGravar trims the fields, validates the
 * document numbers and then sorts the blank columns into two lists: LISTA_NULOS for those that may
 * be NULL, LISTA_NAO_NULOS for the mandatory ones. DefineGeneratorFinal settles the key. The logos
 * take a separate path, as a prepared statement that finds the row by that key.
 */
#include "registers/cartorio/CartorioCTR.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/FbCliente.h"
#include "core/system/Mensagem.h"
#include "shell/validadores/ValidacaoDocumentos.h"

#include <QBuffer>
#include <QByteArray>

#include <optional>

namespace {

// A null picture gives an empty array, which ComandosLogotipos turns into NULL.
QByteArray Jpeg(const QImage& p_Imagem)
{
    QByteArray bytes;
    if (p_Imagem.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p_Imagem.save(&buffer, "JPG");
    return bytes;
}

// Adds the column's name when the value is empty and leaves the value alone. It serves both lists,
// whatever its name suggests. Blanks do not count as empty, so the fields must be trimmed first.
void NuloSeVazio(QStringList& p_Lista, const char* p_Coluna, const QString& p_Valor)
{
    if (p_Valor.isEmpty())
        p_Lista << QString::fromLatin1(p_Coluna);
}

}  // namespace

bool TCartorioCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion stores no values, so nothing is checked and both lists stay as they are.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // The pointers make the trimming act on the object's own fields. The phone numbers are left
    // out because their leading blanks belong to the stored value.
    for (QString* texto : {&CODIGO, &NOME, &CNPJ, &GERENCIAEXECUTIVA, &ENDERECO, &NUMEROPREDIO, &BAIRRO, &CEP, &DDD,
                           &EMAIL, &CPFTITULAR, &TITULAR, &CARGOTITULAR, &SUBSTITUTO, &CARGOSUBSTITUTO, &BANCO,
                           &AGENCIA, &CONTACORRENTE, &CODSERVENTIA})
        *texto = Apara(*texto);
    // Right-aligned to the column's nine characters, as the documents print them.
    if (!Apara(TELEFONE).isEmpty())
        TELEFONE = AlinhaDireita(TELEFONE, 9);
    else
        TELEFONE.clear();
    // A fax of blanks only is cleared, so that it ends up in LISTA_NULOS instead of being padded
    // and stored as blanks.
    if (!Apara(FAX).isEmpty())
        FAX = AlinhaDireita(FAX, 9);
    else
        FAX.clear();

    // Runs on the trimmed values. The CPF is checked only once the CNPJ has passed, and a refusal
    // returns before the lists are rebuilt.
    if (!ValidaCNPJ(CNPJ, true) || !ValidaCPF(CPFTITULAR, true))
        return false;
    // The check gets a copy, so nothing it does to its argument reaches CODSERVENTIA.
    QString serventia = CODSERVENTIA;
    if (!ValidaCNS_CNJ(serventia, true))
        return false;

    // Emptied first, or a second attempt on the same object would still name columns that have
    // been filled in since.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    NuloSeVazio(LISTA_NULOS, "CODIGO", CODIGO);
    NuloSeVazio(LISTA_NULOS, "GERENCIAEXECUTIVA", GERENCIAEXECUTIVA);
    NuloSeVazio(LISTA_NULOS, "DDD", DDD);
    NuloSeVazio(LISTA_NULOS, "TELEFONE", TELEFONE);
    NuloSeVazio(LISTA_NULOS, "FAX", FAX);
    NuloSeVazio(LISTA_NULOS, "EMAIL", EMAIL);
    NuloSeVazio(LISTA_NULOS, "CPFTITULAR", CPFTITULAR);
    NuloSeVazio(LISTA_NULOS, "SUBSTITUTO", SUBSTITUTO);
    NuloSeVazio(LISTA_NULOS, "CARGOSUBSTITUTO", CARGOSUBSTITUTO);
    NuloSeVazio(LISTA_NULOS, "BANCO", BANCO);
    NuloSeVazio(LISTA_NULOS, "AGENCIA", AGENCIA);
    NuloSeVazio(LISTA_NULOS, "CONTACORRENTE", CONTACORRENTE);
    // Zero stands for no city chosen and must not be stored as a key.
    if (CODCIDADE == 0)
        LISTA_NULOS << QStringLiteral("CODCIDADE");
    // A balance equal to a default Currency counts as empty, so it is not told apart from one that
    // was never entered.
    if (SALDO_LIVRO_DIARIO == Currency())
        LISTA_NULOS << QStringLiteral("SALDO_LIVRO_DIARIO");
    if (SALDO_DEP_PREVIO == Currency())
        LISTA_NULOS << QStringLiteral("SALDO_DEP_PREVIO");

    // Mandatory columns found blank are only listed: the method still returns true, and acting on
    // the list is left to its reader.
    NuloSeVazio(LISTA_NAO_NULOS, "CODSERVENTIA", CODSERVENTIA);
    if (CODCARTORIO == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODCARTORIO");
    NuloSeVazio(LISTA_NAO_NULOS, "NOME", NOME);
    NuloSeVazio(LISTA_NAO_NULOS, "CNPJ", CNPJ);
    NuloSeVazio(LISTA_NAO_NULOS, "ENDERECO", ENDERECO);
    NuloSeVazio(LISTA_NAO_NULOS, "NUMEROPREDIO", NUMEROPREDIO);
    NuloSeVazio(LISTA_NAO_NULOS, "BAIRRO", BAIRRO);
    NuloSeVazio(LISTA_NAO_NULOS, "CEP", CEP);
    NuloSeVazio(LISTA_NAO_NULOS, "TITULAR", TITULAR);
    NuloSeVazio(LISTA_NAO_NULOS, "CARGOTITULAR", CARGOTITULAR);
    NuloSeVazio(LISTA_NAO_NULOS, "OFICIALEMEXERCICIO", OFICIALEMEXERCICIO);
    NuloSeVazio(LISTA_NAO_NULOS, "OFICIONOTAS", OFICIONOTAS);
    NuloSeVazio(LISTA_NAO_NULOS, "REGISTROIMOVEIS", REGISTROIMOVEIS);
    NuloSeVazio(LISTA_NAO_NULOS, "REGISTROTITULOS", REGISTROTITULOS);
    NuloSeVazio(LISTA_NAO_NULOS, "REGISTROCIVIL", REGISTROCIVIL);
    NuloSeVazio(LISTA_NAO_NULOS, "PROTESTO", PROTESTO);
    return true;
}

// The office has one record: whatever the generator holds, the key is 1
// (an inclusion's key of -1 too, once the generator has moved).
void TCartorioCTR::DefineGeneratorFinal()
{
    // An increment of 0 reads the generator without moving it. A generator at 0 is advanced to 1;
    // one at 7 stays at 7, and the key is 1 in both cases.
    if (RetornaGenerator(*this, 0) == 0)
        RetornaGenerator(*this, 1);
    CODCARTORIO = 1;
}

void TCartorioCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                         QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                         QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NOME, CNPJ, GERENCIAEXECUTIVA, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, DDD, TELEFONE, FAX, EMAIL, "
        "CPFTITULAR, TITULAR, CARGOTITULAR, SUBSTITUTO, CARGOSUBSTITUTO, OFICIALEMEXERCICIO, BANCO, AGENCIA, "
        "CONTACORRENTE, OFICIONOTAS, REGISTROIMOVEIS, REGISTROTITULOS, REGISTROCIVIL, PROTESTO, CODSERVENTIA, "
        "CODCARTORIO, CIDADE, ESTADO");
    p_From = QStringLiteral("FROM ZIDAZUZO C JOIN CIDADE CID ON (C.CODCIDADE = CID.CODCIDADE)");
    p_WhereFixo.clear();
    // The key is mandatory, so this filter selects no rows.
    p_WhereFiltro = QStringLiteral("WHERE CODCARTORIO IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TCartorioCTR> TCartorioCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                          const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TCartorioCTR>();
    // A code that is not numeric skips the query. The caller still gets an object, with its
    // initial values, so a non-null result does not prove that a record was found.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TCartorioCTR> TCartorioCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TCartorioCTR>();
    // A provisional key, read without moving the generator: at 0 it gives 1, at 4 it gives 5.
    // DefineGeneratorFinal later puts 1 in its place.
    objeto->CODCARTORIO = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->OFICIALEMEXERCICIO = QStringLiteral("T");
    objeto->OFICIONOTAS = QStringLiteral("S");
    objeto->REGISTROCIVIL = QStringLiteral("S");
    objeto->REGISTROIMOVEIS = QStringLiteral("N");
    objeto->REGISTROTITULOS = QStringLiteral("N");
    objeto->PROTESTO = QStringLiteral("N");
    return objeto;
}

bool TCartorioCTR::CartorioJaCadastrado()
{
    // Holds a client of its own only when no shared one exists. It is declared at function level
    // because the pointer below may refer to it until the end.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    if (!cliente->CartorioJaCadastrado())
        return false;
    ExibeMensagem(97, QStringLiteral("Já existe um cartório cadastrado."), MSG_INFORMACAO);
    return true;
}

std::vector<std::unique_ptr<TComandoFirebird>> TCartorioCTR::ComandosLogotipos(TConexaoFirebird& p_Conexao) const
{
    std::vector<std::unique_ptr<TComandoFirebird>> comandos;
    auto cmd = std::make_unique<TComandoFirebird>(
        p_Conexao, QStringLiteral("UPDATE ZIDAZUZO SET LOGOTIPO = ?, LOGOREL = ? WHERE CODCARTORIO = ?"));
    // Both columns are written on each call, so an object whose pictures were not loaded would
    // clear the stored ones.
    const QByteArray logotipo = Jpeg(LOGOTIPO);
    const QByteArray logorel = Jpeg(LOGOREL);
    // The values follow the order of the question marks. CODCARTORIO is read now, so the final key
    // must already be set: a provisional 5 would miss the row with key 1.
    cmd->DefineParametros({logotipo.isEmpty() ? QVariant() : QVariant(logotipo),
                           logorel.isEmpty() ? QVariant() : QVariant(logorel), QVariant(CODCARTORIO)});
    comandos.push_back(std::move(cmd));
    return comandos;
}
