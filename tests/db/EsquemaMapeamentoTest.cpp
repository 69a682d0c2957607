// The mapping of every business class against the database the creation
// tool makes: each mapped column exists, holds the kind of value the class
// keeps, is at least as wide and refuses NULL where the class does; and each
// selectable procedure hands back its columns at their full width.
#include "acts/atendimento/Atend_Atos_AuxCTR.h"
#include "acts/atendimento/Atend_LancamentoCTR.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/DetalhesMovimento.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/senhas/Atend_SenhaCTR.h"
#include "acts/tabela/Atos_FaixaCTR.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "entries/feitos/FeitoCTR.h"
#include "livroe/averbacoes/AverbaCasamentoCTR.h"
#include "livroe/averbacoes/AverbaLivroECTR.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "livroe/averbacoes/AverbaObitosCTR.h"
#include "livroe/feitos/Feito_AndamentoCTR.h"
#include "livroe/feitos/Feito_NaturezaCTR.h"
#include "livroe/modelos/ModeloLivroECTR.h"
#include "livroe/modelos/TipoRegSentencaCTR.h"
#include "livroe/registro/LivroECTR.h"
#include "livroe/feitos/Feito_SituacaoCTR.h"
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/paternidade/PaternidadeCTR.h"
#include "death/ObitoCTR.h"
#include "documents/feriados/FeriadoCTR.h"
#include "documents/ged/GED_ConfiguracaoCTR.h"
#include "documents/ged/GED_Doc_RelCTR.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/GED_TempCTR.h"
#include "documents/ged/GED_Versao_DocCTR.h"
#include "documents/oficios/ModeloOficioCTR.h"
#include "documents/oficios/Oficio_EnvCTR.h"
#include "documents/oficios/Oficio_RecCTR.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "documents/oficios/Oficio_rem_destCTR.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "registers/cartorio/CartorioCTR.h"
#include "registers/cartoriosp/CartoriospCTR.h"
#include "registers/cidades/CidadeCTR.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "registers/configuracoes/Parametro_SistemaCTR.h"
#include "registers/escreventes/EscreventeCTR.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "registers/pequenos/CemiterioCTR.h"
#include "registers/pequenos/EtniaCTR.h"
#include "registers/pequenos/FunerariaCTR.h"
#include "registers/pequenos/JornalCTR.h"
#include "registers/pequenos/JuizCTR.h"
#include "registers/pequenos/MaternidadeCTR.h"
#include "registers/pequenos/NacionalidadeCTR.h"
#include "registers/pequenos/PostoindigenaCTR.h"
#include "registers/pessoas/ClienteCTR.h"
#include "registers/pessoas/RepresentanteCTR.h"
#include "registers/textos/TextoPadraoCTR.h"
#include "shell/principal/Agenda_cxCTR.h"
#include "shell/principal/UC_VersaoCTR.h"
#include "exports/comunicacao/SP_CRC_COM.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "users/liberacao/UC_NivelSegurancaCTR.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/permissoes/UC_PermissoesexCTR.h"
#include "users/usuarios/UC_UserPerfilModCTR.h"
#include "users/usuarios/UC_UsuariosCTR.h"
#include "exports/crc/SP_CRC_REG_NascimentoCTR.h"
#include "exports/crc/SP_CRC_REG_CasamentoCTR.h"
#include "exports/crc/SP_CRC_REG_ObitoCTR.h"
#include "exports/crc/SP_CRC_Transcricao_NASCCTR.h"
#include "exports/crc/SP_CRC_Transcricao_CasamentoCTR.h"
#include "exports/crc/SP_CRC_Transcricao_ObitoCTR.h"
#include "sirc/candidatos/SP_SIRC_REG_NascimentoCTR.h"
#include "sirc/candidatos/SP_SIRC_REG_ObitoCTR.h"
#include "sirc/candidatos/SP_SIRC_Reg_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_NascCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_ObitoCTR.h"
#include "tests/support/BancoTeste.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <set>

namespace {

// Pairs a table name with the mapping it came from. The pointer is not owned: it stays good only
// because MapaDaClasse() hands back a reference to a map that must outlive the walk.
struct TClasseMapeada {
    QString nome;
    const TMapaClasse* mapa;
};

// Needs no instance of C: the mapping is reached through the static MapaDaClasse(), so listing a
// class in Classes() never builds one of its objects or touches the database.
template <class C>
TClasseMapeada Classe()
{
    // Bound as a reference because its address leaves the function. A local copy here would leave
    // the returned entry pointing at a map that is already gone.
    const TMapaClasse& mapa = C::MapaDaClasse();
    return {mapa.NomeTabela(), &mapa};
}

// Every mapped class of the program.
std::vector<TClasseMapeada> Classes()
{
    // A class added to the program needs its include above and an entry here. The order is free:
    // the first test compares the table names as sets and then walks the entries one at a time.
    return {
        // The rows of selectable procedures, checked against their outputs.
        Classe<TSP_CRC_COM_CasaCivCTR>(),
        Classe<TSP_CRC_COM_CasaRelCTR>(),
        Classe<TSP_CRC_COM_ObitoCTR>(),
        Classe<TUC_UserPerfilModCTR>(),
        Classe<TUC_UsuariosCTR>(),
        Classe<TUc_auditoriaCTR>(),
        Classe<TLiberatransacaoCTR>(),
        Classe<TUC_NivelSegurancaCTR>(),
        Classe<TUC_PermissoesexCTR>(),
        Classe<TUC_PermissoesCTR>(),
        Classe<TUC_VersaoCTR>(),
        Classe<TAgenda_cxCTR>(),
        Classe<TModeloProcessoCasaCTR>(),
        Classe<TCartorioCTR>(),
        Classe<TEscreventeCTR>(),
        Classe<TClienteCTR>(),
        Classe<TRepresentanteCTR>(),
        Classe<TParametro_SistemaCTR>(),
        Classe<TConfiguracaoCTR>(),
        Classe<TTextoPadraoCTR>(),
        Classe<TEtniaCTR>(),
        Classe<TMaternidadeCTR>(),
        Classe<TFunerariaCTR>(),
        Classe<TJornalCTR>(),
        Classe<TNacionalidadeCTR>(),
        Classe<TCemiterioCTR>(),
        Classe<TPostoindigenaCTR>(),
        Classe<TJuizCTR>(),
        Classe<TCartoriospCTR>(),
        Classe<TCidadeCTR>(),
        Classe<TAtend_Atos_AuxCTR>(),
        Classe<TAtend_LancamentoCTR>(),
        Classe<TAtos_TJCTR>(),
        Classe<TAtos_FaixaCTR>(),
        Classe<TAtend_ProtocoloCTR>(),
        Classe<TAtos_movimentoCTR>(),
        Classe<TAtos_partesCTR>(),
        Classe<TAtos_movfaixaCTR>(),
        Classe<TSelo_movimentoCTR>(),
        Classe<TAtend_SenhaCTR>(),
        Classe<TOficio_rem_destCTR>(),
        Classe<TModeloOficioCTR>(),
        Classe<TOficio_RecCTR>(),
        Classe<TOficio_RelCTR>(),
        Classe<TOficio_EnvCTR>(),
        Classe<TGED_ConfiguracaoCTR>(),
        Classe<TGED_DocumentoCTR>(),
        Classe<TGED_Doc_RelCTR>(),
        Classe<TGED_TempCTR>(),
        Classe<TGED_Versao_DocCTR>(),
        Classe<TFeriadoCTR>(),
        Classe<TNascimentoCTR>(),
        Classe<TFeitoCTR>(),
        Classe<TFeito_NaturezaCTR>(),
        Classe<TFeito_SituacaoCTR>(),
        Classe<TFeito_AndamentoCTR>(),
        Classe<TAverbaNascCTR>(),
        Classe<TAverbaObitosCTR>(),
        Classe<TAverbaCasamentoCTR>(),
        Classe<TAverbaLivroECTR>(),
        Classe<TModeloLivroECTR>(),
        Classe<TTipo_RegSentencaCTR>(),
        Classe<TLivroECTR>(),
        Classe<TClienteLivroECTR>(),
        Classe<TNasc_SocioAfetivoCTR>(),
        Classe<TPaternidadeCTR>(),
        Classe<TNoivoCTR>(),
        Classe<TNoivaCTR>(),
        Classe<TCasamentoCTR>(),
        Classe<TObitoCTR>(),
        Classe<TSP_SIRC_REG_NascimentoCTR>(),
        Classe<TSP_SIRC_Transcricao_NascCTR>(),
        Classe<TSP_SIRC_Reg_CasamentoCTR>(),
        Classe<TSP_SIRC_Transcricao_CasamentoCTR>(),
        Classe<TSP_SIRC_REG_ObitoCTR>(),
        Classe<TSP_SIRC_Transcricao_ObitoCTR>(),
        Classe<TSP_CRC_REG_NascimentoCTR>(),
        Classe<TSP_CRC_REG_CasamentoCTR>(),
        Classe<TSP_CRC_REG_ObitoCTR>(),
        Classe<TSP_CRC_Transcricao_NASCCTR>(),
        Classe<TSP_CRC_Transcricao_CasamentoCTR>(),
        Classe<TSP_CRC_Transcricao_ObitoCTR>(),
    };
}

// A column as the database declares it.
struct TColunaBanco {
    int tipo = 0;         // RDB$FIELD_TYPE
    // Read only for blobs, where 1 marks text; the other kinds ignore it.
    int subTipo = 0;
    // Firebird's power of ten, zero or negative: a NUMERIC(15,2) column has -2, a plain integer 0.
    int escala = 0;
    // Zero when the catalogue gives no character length, as for a blob, so it may be compared only
    // for columns of the Texto family.
    int tamanho = 0;      // characters, for text
    // True when the column or its domain is declared NOT NULL. For the outputs of a procedure it
    // is set to false without being looked up.
    bool naoNulo = false;
};

// Kinds of value a column may hold.
enum class TFamilia { Texto, Inteiro, Decimal, Data, Hora, DataHora, Booleano, Blob, BlobTexto, Outro };

// Reduces Firebird's type codes to the kinds the tests compare, so that CHAR against VARCHAR or
// SMALLINT against BIGINT is no difference. Width is left to the callers.
TFamilia FamiliaDoBanco(const TColunaBanco& c)
{
    switch (c.tipo) {
    case 14:
    case 37: return TFamilia::Texto;
    case 7:
    case 8:
    // Firebird stores NUMERIC and DECIMAL as scaled integers, so the type code alone cannot tell
    // them from whole numbers. Type 8 with scale -2 is Decimal; type 8 with scale 0 is Inteiro.
    case 16: return c.escala < 0 ? TFamilia::Decimal : TFamilia::Inteiro;
    case 10:
    case 27: return TFamilia::Decimal;
    case 12: return TFamilia::Data;
    case 13: return TFamilia::Hora;
    case 35: return TFamilia::DataHora;
    case 23: return TFamilia::Booleano;
    // Sub type 1 is Firebird's text blob. Any other sub type counts as binary, which a memo field
    // does not accept.
    case 261: return c.subTipo == 1 ? TFamilia::BlobTexto : TFamilia::Blob;
    // A type not listed above becomes Outro. No set in FamiliasAceitas holds Outro, so a mapped
    // column of such a type is reported until it is given a family here.
    default: return TFamilia::Outro;
    }
}

// Gives the word used in the problem messages. The literals are UTF-8 ("lógico" has an accent),
// which is why the callers decode them with fromUtf8.
const char* NomeFamilia(TFamilia f)
{
    switch (f) {
    case TFamilia::Texto: return "texto";
    case TFamilia::Inteiro: return "inteiro";
    case TFamilia::Decimal: return "decimal";
    case TFamilia::Data: return "data";
    case TFamilia::Hora: return "hora";
    case TFamilia::DataHora: return "data e hora";
    case TFamilia::Booleano: return "lógico";
    case TFamilia::Blob: return "blob";
    case TFamilia::BlobTexto: return "blob de texto";
    default: return "outro";
    }
}

// The kinds of column that hold what the mapping keeps.
std::set<TFamilia> FamiliasAceitas(const TPropriedade& p)
{
    // Dereferenced with no check: the property must have a column. The walk below skips those
    // without one before it calls this function.
    const TCampo& c = *p.Campo();
    // The field type declared in the mapping decides first. The type of the C++ member counts only
    // when this switch falls through its default.
    switch (c.TipoCampo()) {
    case ftInteger: return {TFamilia::Inteiro};
    // Whole numbers are accepted because a money member holds them without loss; the reverse, an
    // integer field over a decimal column, is refused above.
    case ftCurrency: return {TFamilia::Decimal, TFamilia::Inteiro};
    // Dates and timestamps stand in for one another in both directions, here and under ftDateTime.
    // A time alone goes only with a time or a timestamp.
    case ftDate: return {TFamilia::Data, TFamilia::DataHora};
    case ftTime: return {TFamilia::Hora, TFamilia::DataHora};
    case ftDateTime: return {TFamilia::DataHora, TFamilia::Data};
    case ftMemo: return {TFamilia::BlobTexto, TFamilia::Texto};
    // A flag may live in a real BOOLEAN column or in a text column, so both pass.
    case ftBoolean: return {TFamilia::Booleano, TFamilia::Texto};
    case ftBlob:
    // Only a blob that is not text passes: binary content in a sub type 1 column would be open to
    // character set conversion.
    case ftTypedBinary: return {TFamilia::Blob};
    default: break;
    }
    // A text-kind column by default: the member's own type decides.
    switch (p.Tipo()) {
    // An integer member over a text field is accepted, as for a code kept in a character column.
    case TTipoValor::Inteiro:
    case TTipoValor::Inteiro64: return {TFamilia::Inteiro, TFamilia::Texto};
    case TTipoValor::Flutuante:
    case TTipoValor::Moeda: return {TFamilia::Decimal, TFamilia::Inteiro};
    case TTipoValor::DataHora: return {TFamilia::Data, TFamilia::DataHora, TFamilia::Hora};
    case TTipoValor::Booleano: return {TFamilia::Booleano, TFamilia::Texto};
    // Plain strings land here. A text blob is accepted as well, and the width check of the walk
    // then leaves it alone, since a blob has no declared width.
    default: return {TFamilia::Texto, TFamilia::BlobTexto};
    }
}

// Columns the classes require that the database lets go NULL, each for its
// reason. The walk fails when one refuses NULL (take it off) or a new one
// appears.
const std::set<QString> NULO_PENDENTE = {
        // The birth entry's required columns: its save refuses them empty,
        // but rows written before (and the archive's index rows) may lack them.
        "NASCIMENTO.AUTORIZADO", "NASCIMENTO.CODCIDADE_3", "NASCIMENTO.CODESCREVENTE", "NASCIMENTO.CODLOCALIDADE",
        "NASCIMENTO.CODMATERNIDADE", "NASCIMENTO.CODNATURALIDADE", "NASCIMENTO.DATADIGITADO", "NASCIMENTO.DATANASC",
        "NASCIMENTO.DATAREGISTRO", "NASCIMENTO.ESTADOCIVILMAE", "NASCIMENTO.ESTADOCIVILPAI",
        "NASCIMENTO.FOLHANASCIMENTO", "NASCIMENTO.FRENTEVERSO", "NASCIMENTO.LIVRONASCIMENTO", "NASCIMENTO.NOME",
        "NASCIMENTO.NOMEMAE", "NASCIMENTO.ORDEMNASCIMENTO", "NASCIMENTO.SEXO", "NASCIMENTO.SITUACAOREGISTRO",
        "NASCIMENTO.TIPOGRAVIDEZ", "NASCIMENTO.TIPOREGISTRO",
        // The death entry's, for the same reason: the first group was in the
        // table before, the second came with db/schema/210_obito.sql.
        "OBITO.NATIMORTO", "OBITO.LIVROOBITO", "OBITO.FOLHAOBITO", "OBITO.FRENTEVERSO", "OBITO.ORDEMOBITO",
        "OBITO.DATAREGISTRO", "OBITO.CODLOCALIDADE", "OBITO.TIPOREGISTRO", "OBITO.SITUACAOREGISTRO", "OBITO.NOME",
        "OBITO.SEXO", "OBITO.UDVIDA", "OBITO.ESTADOCIVILFALECIDO", "OBITO.NOMEPAI", "OBITO.NOMEMAE",
        "OBITO.CAUSAMORTE", "OBITO.CODCIDADE_2", "OBITO.DEIXOUBENS", "OBITO.DEIXOUFILHOS",
        "OBITO.DATADIGITADO", "OBITO.CODESCREVENTE", "OBITO.AUTORIZADO", "OBITO.ERAELEITOR", "OBITO.ESTADOCIVILPAI",
        "OBITO.ESTADOCIVILMAE", "OBITO.DECLARANTE", "OBITO.NOMEMEDICO", "OBITO.CODCEMITERIO",
        "OBITO.DEIXOUTESTAMENTO", "OBITO.ERARESERVISTA",
        // The marriage's (bride, groom and entry), for the same reason.
        "NOIVO.NOMENOIVO", "NOIVO.ESTADOCIVILNOIVO", "NOIVO.PROFISSAO", "NOIVO.DATANASC", "NOIVO.ENDERECO",
        "NOIVO.NUMEROPREDIO", "NOIVO.BAIRRO", "NOIVO.CODCIDADE", "NOIVO.CODCIDADE_1", "NOIVA.NOMENOIVA",
        "NOIVA.ESTADOCIVILNOIVA", "NOIVA.PROFISSAO", "NOIVA.DATANASC", "NOIVA.ENDERECO", "NOIVA.NUMEROPREDIO",
        "NOIVA.BAIRRO", "NOIVA.CODCIDADE_1", "NOIVA.CODCIDADE_5", "CASAMENTO.CODNOIVO", "CASAMENTO.CODNOIVA",
        "CASAMENTO.DATAPROCESSO", "CASAMENTO.AUTORIZADO", "CASAMENTO.CODESCREVENTE", "CASAMENTO.CODCIDADE",
        "CASAMENTO.CODLOCALIDADE", "CASAMENTO.REGIMEDEBENS", "CASAMENTO.LOCALCASAMENTO", "CASAMENTO.TIPOREGISTRO",
        "CASAMENTO.SITUACAOREGISTRO",
        // The Livro E entry's, for the same reason (rows of the archive and
        // of the other systems of the office may lack them).
        "LIVROE.CODMODELOLIVROE", "LIVROE.DATAREGISTRO", "LIVROE.CODESCREVENTE", "LIVROE.CODCIDADE",
        // The row is inserted first and its file follows as a blob parameter
        // of a second statement of the same save.
        "GED_TEMP.ARQUIVO",
        // The supervisor's release writes its audit row with no form alias.
        "UC_AUDITORIA.APELIDO_AUDITORIA",
        // Deleting a profile leaves its users' rows with no profile.
        "UC_USERPERFILMOD.UCPROFILE",
        // Required for a clerk's account only: the fixed accounts and the
        // profiles are saved without a clerk.
        "UC_USUARIOS.UCIDDUXOR",
        // The process document templates: their save refuses the three texts
        // blank, but rows written before may hold NULL.
        "MODELOPROCESSOCASA.ARQUIVO", "MODELOPROCESSOCASA.DESCRICAO", "MODELOPROCESSOCASA.SITUACAO",
        // The case's required columns: its save refuses them empty, but the
        // index reports read cases written before with some of them missing.
        "FEITO.CODFEI_NAT", "FEITO.DATAREGISTRO", "FEITO.LIVROFEITO", "FEITO.FOLHAFEITO", "FEITO.ORDEMFEITO",
        "FEITO.REQUERENTE", "FEITO.TIPO", "FEITO.TIPOINCLUSAO", "FEITO.STATUS", "FEITO.REG_TARDIO",
};

// Adds the catalogue reading to the database fixture. The first two tests depend on Colunas(); the
// later ones use only the connection and the SQL helpers of the base.
class EsquemaMapeamento : public TTesteComBanco {
protected:
    // The columns of a table, or the outputs of a procedure of that name
    // (empty when neither exists).
    std::map<QString, TColunaBanco> Colunas(TConexaoFirebird& con, const QString& p_Tabela) const
    {
        // Keyed by the name as the catalogue stores it, which is upper case for identifiers
        // created without quotes. Callers must look names up in upper case.
        std::map<QString, TColunaBanco> r;
        // The type of a column sits in its domain row in RDB$FIELDS, even when it was written
        // inline, hence the join. NOT NULL may be set on the column or on the domain, so both
        // flags are read, and TRIM takes off the padding of catalogue names.
        TComandoFirebird c(con, "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                                "COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
                                "COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS R JOIN "
                                "RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = ?");
        // The catalogue comparison is case-sensitive, so a name written in lower case in a mapping
        // would find nothing without this.
        c.DefineParametros({p_Tabela.toUpper()});
        c.Abre();
        // The columns are read by position into an aggregate: the SELECT list must keep the order
        // name, type, sub type, scale, length, null flag, which is also the field order of
        // TColunaBanco.
        while (c.Proximo())
            r[c.Valor(0).toString()] = {c.Valor(1).toInt(), c.Valor(2).toInt(), c.Valor(3).toInt(),
                                        c.Valor(4).toInt(), c.Valor(5).toInt() != 0};
        c.Fecha();
        // A table or view wins over a procedure of the same name. Parameter type 1 keeps the
        // outputs and leaves out the inputs. As outputs come back with naoNulo false, a class that
        // describes such rows and refuses NULL in a column is reported like any other.
        if (r.empty()) {
            // A class that describes the rows of a selectable procedure: its outputs.
            TComandoFirebird p(con, "SELECT TRIM(PP.RDB$PARAMETER_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                                    "COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
                                    "FROM RDB$PROCEDURE_PARAMETERS PP JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                    "PP.RDB$FIELD_SOURCE WHERE PP.RDB$PROCEDURE_NAME = ? AND PP.RDB$PARAMETER_TYPE = 1");
            p.DefineParametros({p_Tabela.toUpper()});
            p.Abre();
            while (p.Proximo())
                r[p.Valor(0).toString()] = {p.Valor(1).toInt(), p.Valor(2).toInt(), p.Valor(3).toInt(),
                                            p.Valor(4).toInt(), false};
            p.Fecha();
        }
        return r;
    }
};

}  // namespace

// Works in two stages: first the list in Classes() is checked against the sources, then each
// listed mapping against the catalogue. Differences are gathered in problemas and shown together
// at the end, so one run tells all there is to mend.
TEST_F(EsquemaMapeamento, EveryMappedClassAgreesWithTheDatabase)
{
    // The list above holds every class the sources map.
    std::set<QString> tabelasFonte;
    // PASTA_APOIO_TESTES must be a string literal holding a folder two levels below the root of
    // the sources. The test therefore needs the source tree at hand, not just the built program.
    const QString raiz = QDir::cleanPath(QStringLiteral(PASTA_APOIO_TESTES) + "/../..");
    // Group 2 is the table name: MAPEAMENTO(TX, "ABC") yields ABC. The anchor at the start of a
    // line keeps out mappings that are commented out with slashes and the definition of the macro
    // itself.
    static const QRegularExpression mapeamento(QStringLiteral("^\\s*MAPEAMENTO\\((\\w+),\\s*\"(\\w+)\"\\)"),
                                                QRegularExpression::MultilineOption);
    // The folders are named one by one, so a new source folder belongs here too. Otherwise its
    // tables would be in the list but not in the sources, and the comparison below would fail.
    for (const char* pasta : {"core", "shell", "users", "registers", "acts", "documents", "entries", "birth", "marriage", "death", "livroe", "exports", "sirc", "programa"}) {
        QDirIterator it(raiz + '/' + pasta, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // Stops the test, because a source that cannot be read would leave its tables out and
            // make the comparison blame the list.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString texto = QString::fromUtf8(f.readAll());
            // One file may map several classes, so all the matches are taken and not just the
            // first.
            for (auto m = mapeamento.globalMatch(texto); m.hasNext();)
                tabelasFonte.insert(m.next().captured(2));
        }
    }
    std::set<QString> tabelasLista;
    for (const TClasseMapeada& c : Classes())
        tabelasLista.insert(c.mapa->NomeTabela());
    // Fails in both directions: a class mapped in the sources but absent from Classes(), and a
    // listed class whose mapping is not found. The names are compared as written, with case.
    EXPECT_EQ(tabelasLista, tabelasFonte) << "a mapped class is missing from the walk";
    // Guards the walk against a list cut down to almost nothing, which would let the checks below
    // pass with little looked at.
    ASSERT_GT(tabelasLista.size(), 40u);

    auto con = NovaConexao();
    QStringList problemas;
    // Holds the required columns the database lets go NULL, pending or not. The loop after the
    // walk uses it to find entries of NULO_PENDENTE that no longer apply.
    std::set<QString> nulos;
    int colunas = 0;
    for (const TClasseMapeada& c : Classes()) {
        const QString tabela = c.mapa->NomeTabela();
        const auto banco = Colunas(*con, tabela);
        // Reported once for the table; going on would add a line for each of its columns as well.
        if (banco.empty()) {
            problemas << tabela + ": a tabela não existe";
            continue;
        }
        for (const TPropriedade& p : c.mapa->Propriedades()) {
            const TCampo* campo = p.Campo();
            // Properties with no column and calculated fields have nothing in the database to be
            // compared with.
            if (!campo || campo->CampoCalculado())
                continue;
            // Counted before the lookup, so a missing column counts too. The total serves only the
            // floor checked at the end.
            ++colunas;
            const QString nome = tabela + '.' + campo->Nome();
            const auto b = banco.find(campo->Nome().toUpper());
            // The rest of the loop reads through the iterator, so a missing column must leave
            // here.
            if (b == banco.end()) {
                problemas << nome + ": a coluna não existe";
                continue;
            }
            const TFamilia familia = FamiliaDoBanco(b->second);
            // Kind, width and NULL are checked independently: one column may add up to three lines
            // to the report.
            if (!FamiliasAceitas(p).count(familia))
                problemas << nome + QStringLiteral(": o banco guarda %1").arg(QString::fromUtf8(NomeFamilia(familia)));
            // A database column wider than the mapping is fine; only a narrower one would cut or
            // refuse a value. A mapping of 60 over VARCHAR(40) is reported, over VARCHAR(80) it
            // passes. Text blobs are left out because their length reads as 0.
            if (familia == TFamilia::Texto && campo->Tamanho() > b->second.tamanho)
                problemas << nome + QStringLiteral(": %1 caracteres no banco, %2 no mapeamento")
                                        .arg(b->second.tamanho)
                                        .arg(campo->Tamanho());
            // Looks in one direction only: the class requires a value and the database does not. A
            // database stricter than the mapping adds no line.
            if (!campo->PodeSerNulo() && !b->second.naoNulo) {
                // Recorded even when the name is pending, or the loop below would take every
                // pending entry for one that is solved. The name keeps the spelling of the
                // mapping, so NULO_PENDENTE must use the same.
                nulos.insert(nome);
                if (!NULO_PENDENTE.count(nome))
                    problemas << nome + ": aceita NULL no banco e não no mapeamento";
            }
        }
    }
    // An entry is also reported when the mapping stops requiring the column or when its name
    // matches no mapped column, so the list cannot keep dead names.
    for (const QString& pendente : NULO_PENDENTE)
        if (!nulos.count(pendente))
            problemas << pendente + ": já recusa NULL, saia da lista de pendentes";
    // A floor against an empty success: with hardly any column compared, problemas would be empty
    // and prove nothing.
    EXPECT_GT(colunas, 400);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
}

// Takes each output of each selectable procedure and compares it with the column of the same name
// in every table the procedure's text mentions. An output named unlike any column is not compared.
TEST_F(EsquemaMapeamento, EverySelectableProcedureHandsBackItsColumnsWhole)
{
    // An output named as a column of a table the procedure reads must hold
    // that column: as wide for texts, and of the same kind. The tables are
    // those its text names (its statements may be built at run time, which
    // the dependency list does not see).
    auto con = NovaConexao();
    // Read once before the loop over the outputs, which would otherwise query the catalogue again
    // for each output and table. RDB$RELATIONS lists views as well, so their columns take part.
    std::map<QString, std::map<QString, TColunaBanco>> tabelas;
    {
        TComandoFirebird c(*con, "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
        c.Abre();
        // The names are gathered and the query closed first, because Colunas() opens commands of
        // its own on the same connection.
        QStringList nomes;
        while (c.Proximo())
            nomes << c.Valor(0).toString();
        c.Fecha();
        for (const QString& t : nomes)
            tabelas[t] = Colunas(*con, t);
    }
    // Yields one row for each output, so the source text repeats: a procedure with five outputs
    // gives five rows. Procedure type 1 keeps the selectable ones, and the system flag leaves out
    // Firebird's own.
    TComandoFirebird c(*con, "SELECT TRIM(P.RDB$PROCEDURE_NAME), P.RDB$PROCEDURE_SOURCE, TRIM(PP.RDB$PARAMETER_NAME), "
                             "F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
                             "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$PROCEDURES P "
                             "JOIN RDB$PROCEDURE_PARAMETERS PP ON PP.RDB$PROCEDURE_NAME = P.RDB$PROCEDURE_NAME "
                             "AND PP.RDB$PARAMETER_TYPE = 1 "
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = PP.RDB$FIELD_SOURCE "
                             "WHERE P.RDB$PROCEDURE_TYPE = 1 AND COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0");
    c.Abre();
    QStringList problemas;
    int comparadas = 0;
    while (c.Proximo()) {
        const QString procedimento = c.Valor(0).toString();
        // Upper-cased to meet the catalogue names, since a procedure body keeps the case it was
        // typed in.
        const QString fonte = c.Valor(1).toString().toUpper();
        const QString parametro = c.Valor(2).toString();
        const TColunaBanco saida{c.Valor(3).toInt(), c.Valor(4).toInt(), c.Valor(5).toInt(), c.Valor(6).toInt(), false};
        const TFamilia fs = FamiliaDoBanco(saida);
        for (const auto& [tabela, colunas] : tabelas) {
            const auto col = colunas.find(parametro);
            if (col == colunas.end())
                continue;
            // Whole words only: a body that names just CONSULTA_CLIENTES does not count as reading
            // CLIENTE, as the underscore and the final S belong to the word. It comes after the
            // column lookup, which is cheaper and drops most tables.
            if (!QRegularExpression(QStringLiteral("\\b%1\\b").arg(tabela)).match(fonte).hasMatch())
                continue;
            ++comparadas;
            const TFamilia fc = FamiliaDoBanco(col->second);
            const QString nome = procedimento + '.' + parametro + " (" + tabela + ')';
            // Short text and text blob count as one kind here; the case where that loses text, a
            // blob handed back as short text, has its own branch below.
            const auto texto = [](TFamilia f) { return f == TFamilia::Texto || f == TFamilia::BlobTexto; };
            const auto numero = [](TFamilia f) { return f == TFamilia::Inteiro || f == TFamilia::Decimal; };
            // A DATE handed back as a timestamp loses nothing. The opposite would drop the time of
            // day, so it is not excused.
            const bool datas = fs == TFamilia::DataHora && fc == TFamilia::Data;
            // The branches exclude one another, so a pair gets at most one line: a wrong kind
            // first, then short text narrower than its column, then a blob squeezed into short
            // text. A text column handed back as a blob passes.
            if (fs != fc && !(texto(fs) && texto(fc)) && !(numero(fs) && numero(fc)) && !datas)
                problemas << nome + QStringLiteral(": devolve %1 de uma coluna %2")
                                        .arg(QString::fromUtf8(NomeFamilia(fs)), QString::fromUtf8(NomeFamilia(fc)));
            else if (fs == TFamilia::Texto && fc == TFamilia::Texto && saida.tamanho < col->second.tamanho)
                problemas << nome + QStringLiteral(": devolve %1 caracteres de uma coluna de %2")
                                        .arg(saida.tamanho)
                                        .arg(col->second.tamanho);
            else if (fs == TFamilia::Texto && fc == TFamilia::BlobTexto)
                problemas << nome + ": devolve em texto curto uma coluna de blob";
        }
    }
    c.Fecha();
    // Shows that the name matching still finds pairs; with none, the empty list of problems would
    // mean nothing.
    EXPECT_GT(comparadas, 20);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
}

// Checks the two sides of the name collation: sorting puts accented letters beside their plain
// ones, while equality still tells accent and case apart.
TEST_F(EsquemaMapeamento, NamesComeInDictionaryOrderWithEqualityAsBefore)
{
    // Out of order on purpose, so neither the codes nor the order of insertion gives the expected
    // list. In plain byte order ÍGOR would come after VINÍCIUS, because an accented capital in
    // UTF-8 starts with a byte above the ASCII letters.
    const char* nomes[] = {"VINÍCIUS", "ÍGOR", "JOSÉ", "JOÃO", "MARIA", "MÁRCIO", "JOSE", "ANA"};
    int codigo = 0;
    for (const char* n : nomes) {
        ++codigo;
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (%1, '%2', 'F')")
                .arg(codigo)
                .arg(QString::fromUtf8(n)));
        Sql(QStringLiteral("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (%1, '%2')")
                .arg(codigo)
                .arg(QString::fromUtf8(n)));
    }
    const QStringList dicionario = {"ANA",    "ÍGOR",  "JOÃO",   "JOSE",
                                    "JOSÉ",   "MÁRCIO", "MARIA", "VINÍCIUS"};
    auto con = NovaConexao();
    // Returns the first column in the order of the rows, so each comparison below checks the
    // sorting as well as the contents.
    const auto lista = [&](const QString& p_Sql) {
        QStringList r;
        TComandoFirebird c(*con, p_Sql);
        c.Abre();
        while (c.Proximo())
            r << c.Valor(0).toString();
        c.Fecha();
        return r;
    };
    // The persons search list, a small register, and the personal index.
    EXPECT_EQ(lista("SELECT NOME FROM VW_CONSULTA_CLIENTE ORDER BY NOME"), dicionario);
    EXPECT_EQ(lista("SELECT NOMEMATERNIDADE FROM MATERNIDADE ORDER BY NOMEMATERNIDADE"), dicionario);
    // With 'N' as last argument the procedure finds names by their beginning; with 'S', used at
    // the end of this test, only the whole name.
    EXPECT_EQ(lista("SELECT NOME FROM CONSULTA_CLIENTES('J', '', '', 'N') ORDER BY NOME"),
              (QStringList{"JOÃO", "JOSE", "JOSÉ"}));
    EXPECT_EQ(lista("SELECT NOME FROM CLIENTE WHERE NOME STARTING WITH 'J' ORDER BY NOME"),
              (QStringList{"JOÃO", "JOSE", "JOSÉ"}));
    // Equality is as it was: an accent or a case makes another name.
    EXPECT_EQ(lista("SELECT NOME FROM CLIENTE WHERE NOME = 'JOSE'"), QStringList{"JOSE"});
    // Stored as MARIA, the name must not be found in lower case: a collation that ignored case
    // would return it here.
    EXPECT_EQ(lista("SELECT NOME FROM CLIENTE WHERE NOME = 'maria'"), QStringList());
    // The plain JOSE must stay out, so the whole-name search of the procedure keeps the same
    // strict equality as the table.
    EXPECT_EQ(lista("SELECT NOME FROM CONSULTA_CLIENTES('JOSÉ', '', '', 'S')"), QStringList{"JOSÉ"});
}

// The names every index book and listing orders by, whatever file added them.
TEST_F(EsquemaMapeamento, EveryNameTheIndexBooksOrderByHasTheDictionaryOrder)
{
    const char* const colunas[][2] = {
        {"CLIENTE", "NOME"},      {"NASCIMENTO", "NOME"},  {"NASCIMENTO", "NOMEMAE"}, {"NASCIMENTO", "NOMEPAI"},
        {"OBITO", "NOME"},        {"OBITO", "NOMEMAE"},    {"OBITO", "NOMEPAI"},      {"NOIVO", "NOMENOIVO"},
        {"NOIVO", "NOVONOMENOIVO"}, {"NOIVA", "NOMENOIVA"}, {"NOIVA", "NOVONOMENOIVA"}, {"LIVROE", "NOME"},
        {"PATERNIDADE", "NOME"},
    };
    for (const auto& [tabela, coluna] : colunas) {
        // Names the column in a failure, since the comparison alone would show just two collation
        // names.
        SCOPED_TRACE(std::string(tabela) + "." + coluna);
        // The collation is read from the column's domain. Its number is unique only within a
        // character set, so the join needs both; joining on the number alone could bring back a
        // collation of another set.
        const QVariant colacao = Escalar(
            QStringLiteral("SELECT TRIM(C.RDB$COLLATION_NAME) FROM RDB$RELATION_FIELDS R "
                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                           "JOIN RDB$COLLATIONS C ON C.RDB$COLLATION_ID = F.RDB$COLLATION_ID "
                           "AND C.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
                           "WHERE R.RDB$RELATION_NAME = '%1' AND R.RDB$FIELD_NAME = '%2'")
                .arg(QLatin1String(tabela), QLatin1String(coluna)));
        EXPECT_EQ(colacao.toString(), QStringLiteral("PT_BR_NOME"));
    }
    // The marriage index lists the grooms in that order.
    const char* nomes[] = {"VINÍCIUS", "ÍGOR", "JOSÉ", "JOÃO"};
    int codigo = 0;
    // Inserted with VINÍCIUS first, so the order of insertion cannot pass for the order of the
    // names.
    for (const char* n : nomes)
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (%1, '%2')")
                .arg(++codigo)
                .arg(QString::fromUtf8(n)));
    auto con = NovaConexao();
    TComandoFirebird c(*con, QStringLiteral("SELECT NOMENOIVO FROM NOIVO ORDER BY NOMENOIVO"));
    c.Abre();
    QStringList ordem;
    while (c.Proximo())
        ordem << c.Valor(0).toString();
    // ÍGOR must come first, between where H and J would stand, and JOÃO before JOSÉ.
    EXPECT_EQ(ordem, (QStringList{"ÍGOR", "JOÃO", "JOSÉ", "VINÍCIUS"}));
}

// Searches the same two people by beginning and by whole name, to show that a long name neither
// breaks the procedure nor comes back cut.
TEST_F(EsquemaMapeamento, ALongCompanyNameLeavesThePersonalIndexSearchWorking)
{
    const QString empresa = QStringLiteral("CONSTRUTORA E INCORPORADORA DE IMÓVEIS DO PANTANAL SUL-MATO-GROSSENSE LTDA ME");
    // The case rests on a name longer than sixty characters, so the test stops if someone shortens
    // the sample.
    ASSERT_GT(empresa.size(), 60);
    Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CNPJ) VALUES (1, '%1', 'J', '11222333000181')")
            .arg(empresa));
    // A second name that also begins with CON: the search by beginning must return both, the
    // search by whole name only the company.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CPF) VALUES (2, 'CONCEIÇÃO LIMA', 'F', '52998224725')");
    auto con = NovaConexao();
    for (const char* modo : {"N", "S"}) {
        SCOPED_TRACE(modo);
        const QString busca = QString::fromLatin1(modo) == "S" ? empresa : QStringLiteral("CON");
        TComandoFirebird c(*con, "SELECT NOME, TIPO FROM CONSULTA_CLIENTES(?, '', '', ?) ORDER BY NOME");
        // Passed as parameters, so in mode S the long name has to fit the input of the procedure
        // too; in mode N just the output is put to the test.
        c.DefineParametros({busca, QString::fromLatin1(modo)});
        c.Abre();
        QStringList nomes;
        while (c.Proximo())
            nomes << c.Valor(0).toString();
        c.Fecha();
        EXPECT_TRUE(nomes.contains(empresa)) << nomes.join(" | ").toStdString();
        // Expected present on the pass with CON and absent on the other, which shows that the two
        // modes really differ.
        EXPECT_EQ(nomes.contains("CONCEIÇÃO LIMA"), busca == "CON");
    }
}
