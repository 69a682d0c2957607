/*
 * Gathers marriage and death communications as records of plain text and writes them out as lines
 * for the CRC. An adder creates a record in its list and turns the dates into text; Campos() later
 * gives the order and width of the fields, and MontaLinha cleans, cuts and joins them.
 * GeraArquivoComunicacao reads the three lists, so the adders must run before it. It does not
 * empty them, so a second call on the same object writes the same records again.
 */
#include "exports/comunicacao/CRC_Comunicacao.h"

#include "core/base/Texto.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "documents/redacao/Extenso.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace {

// dd/mm/yyyy, written here and not by the locale; empty for no date.
QString DataCRC(TDateTime p_Data)
{
    // A value of zero or less stands for no date; the field is then empty, but its ";" is still
    // written and the later fields keep their places.
    return p_Data.Valor() > 0 ? p_Data.Data().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The fields a religious and a civil marriage share, in the adders' order.
template <class TRegistro>
void PreencheCasamento(TRegistro& r, const QString& p_Recebedor, const QString& p_Remetente,
                       const QString& p_Operador, const QString& p_NascOuCasam, const QString& p_AdotadoNoivo,
                       const QString& p_AdotadoNoiva, const QString& p_Noivo, const QString& p_Noiva,
                       const QString& p_MaeNoivo, const QString& p_PaiNoivo, const QString& p_FolhaAto,
                       const QString& p_RegAto, const QString& p_LivroAnotado, const QString& p_FolhaAnotado,
                       const QString& p_RegAnotado, const QString& p_Sexo, const QString& p_Observacao,
                       TDateTime p_DataNascOuCasam, TDateTime p_DataCasamento)
{
    // The two marriage structs have no common base, so the template relies on their equal member
    // names. NUM_LIVRO_ATO is left to the adders, because the civil one joins a complement to it.
    // The parameters are nearly all strings, so two swapped arguments still compile: check a call
    // against this order.
    r.CARTORIO_RECEBEDOR = p_Recebedor;
    r.CARTORIO_REMETENTE = p_Remetente;
    r.NOME_OPERADOR = p_Operador;
    r.NASC_OU_CASAM = p_NascOuCasam;
    r.DATA_NASC_OU_CASAM = DataCRC(p_DataNascOuCasam);
    r.DATA_CASAMENTO = DataCRC(p_DataCasamento);
    r.NOME_ADOTADO_NOIVO = p_AdotadoNoivo;
    r.NOME_ADOTADO_NOIVA = p_AdotadoNoiva;
    r.NOME_NOIVO = p_Noivo;
    r.NOME_NOIVA = p_Noiva;
    r.NOME_MAE_NOIVO = p_MaeNoivo;
    r.NOME_PAI_NOIVO = p_PaiNoivo;
    r.NUM_FOLHA_ANOTADO = p_FolhaAnotado;
    r.NUM_FOLHA_ATO = p_FolhaAto;
    r.NUM_LIVRO_ANOTADO = p_LivroAnotado;
    r.NUM_REG_ANOTADO = p_RegAnotado;
    r.NUM_REG_ATO = p_RegAto;
    r.SEXO = p_Sexo;
    r.OBSERVACAO = p_Observacao;
}

}  // namespace

QString RemoveSeparadoresCRC(const QString& p_Texto)
{
    QString t = p_Texto;
    // The CR LF pair goes first, or one line break would leave two blanks. For example, "Rua A;",
    // a CR LF and "n* 5" come out as "Rua A n 5".
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char(';'));
    // Trimming comes last because removing a mark can bare a blank at the edge: "* abc" is first "
    // abc", then "abc".
    return Apara(t);
}

TCamposLinhaCRC TCRC_COM_02_CASAMENTO_REL::Campos() const
{
    // A value is known in the line only by its position, so this order is the file's format and a
    // field cannot be moved or left out. The widths are upper limits: a shorter value is not
    // padded.
    return {{CARTORIO_RECEBEDOR, 15}, {CARTORIO_REMETENTE, 15}, {NOME_OPERADOR, 100}, {NASC_OU_CASAM, 1},
            {DATA_NASC_OU_CASAM, 10}, {DATA_CASAMENTO, 10},     {DATA_RELIGIOSO, 20},  {NOME_ADOTADO_NOIVO, 100},
            {NOME_ADOTADO_NOIVA, 100}, {NOME_NOIVO, 100},       {NOME_NOIVA, 100},     {NOME_MAE_NOIVO, 100},
            {NOME_PAI_NOIVO, 100},    {NUM_FOLHA_ANOTADO, 7},   {NUM_FOLHA_ATO, 7},    {NUM_LIVRO_ANOTADO, 7},
            {NUM_LIVRO_ATO, 7},       {NUM_REG_ANOTADO, 7},     {NUM_REG_ATO, 7},      {SEXO, 1},
            {OBSERVACAO, 500}};
}

TCamposLinhaCRC TCRC_COM_03_CASAMENTO_CIVIL::Campos() const
{
    // The first twenty fields are those of the religious marriage without DATA_RELIGIOSO; the
    // seven about a death close the line. When they are empty they still give their seven
    // separators.
    return {{CARTORIO_RECEBEDOR, 15}, {CARTORIO_REMETENTE, 15}, {NOME_OPERADOR, 100},   {NASC_OU_CASAM, 1},
            {DATA_NASC_OU_CASAM, 10}, {DATA_CASAMENTO, 10},     {NOME_ADOTADO_NOIVO, 100}, {NOME_ADOTADO_NOIVA, 100},
            {NOME_NOIVO, 100},        {NOME_NOIVA, 100},        {NOME_MAE_NOIVO, 100},  {NOME_PAI_NOIVO, 100},
            {NUM_FOLHA_ANOTADO, 7},   {NUM_FOLHA_ATO, 7},       {NUM_LIVRO_ANOTADO, 7}, {NUM_LIVRO_ATO, 7},
            {NUM_REG_ANOTADO, 7},     {NUM_REG_ATO, 7},         {SEXO, 1},              {OBSERVACAO, 500},
            {DATA_OBITO, 10},         {CARTORIO_OBITO, 100},    {CIDADE_OBITO, 100},    {ESTADO_OBITO, 2},
            {NUM_LIVRO_OBITO, 7},     {NUM_FOLHA_OBITO, 7},     {NUM_REG_OBITO, 7}};
}

TCamposLinhaCRC TCRC_COM_04_OBITO::Campos() const
{
    // The widths are this type's own: DATA_NASC_OU_CASAM and DATA_OBITO have 20 here against 10 in
    // the civil marriage line. DataCRC writes 10 characters, so either width holds a whole date.
    return {{CARTORIO_RECEBEDOR, 15},   {CARTORIO_REMETENTE, 15}, {NOME_OPERADOR, 100},     {NASC_OU_CASAM, 1},
            {DATA_NASC_OU_CASAM, 20},   {NOME_MARIDO_OU_ESPOSA, 100}, {DATA_OBITO, 20},     {DATA_REG_OBITO, 10},
            {MUNICIPIO_FALECIMENTO, 60}, {NOME_FALECIDO, 100},    {NOME_MAE_FALECIDO, 100}, {NOME_PAI_FALECIDO, 100},
            {NUM_FOLHA_ANOTADO, 7},     {NUM_FOLHA_ATO, 7},       {NUM_LIVRO_ANOTADO, 7},   {NUM_LIVRO_ATO, 7},
            {NUM_REG_ANOTADO, 7},       {NUM_REG_ATO, 7},         {SEXO, 1},                {OBSERVACAO, 500}};
}

TCRC_COMUNICACAO::TCRC_COMUNICACAO(QObject* p_Dono)
    : QObject(p_Dono)
    , PASTA(PastaPrograma())
{
}

void TCRC_COMUNICACAO::AdicionaRegistroCOMUNICACAO_CASAM_RELIGIOSO(
    const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
    const QString& p_NASC_OU_CASAM, const QString& p_NOME_ADOTADO_NOIVO, const QString& p_NOME_ADOTADO_NOIVA,
    const QString& p_NOME_NOIVO, const QString& p_NOME_NOIVA, const QString& p_NOME_MAE_NOIVO,
    const QString& p_NOME_PAI_NOIVO, const QString& p_NUM_LIVRO_ATO, const QString& p_NUM_FOLHA_ATO,
    const QString& p_NUM_REG_ATO, const QString& p_NUM_LIVRO_ANOTADO, const QString& p_NUM_FOLHA_ANOTADO,
    const QString& p_NUM_REG_ANOTADO, const QString& p_SEXO, const QString& p_OBSERVACAO,
    TDateTime p_DATA_NASC_OU_CASAM, TDateTime p_DATA_CASAMENTO, TDateTime p_DATA_RELIGIOSO)
{
    // New() gives a record that is already in the list, so there is no later step to add it; the
    // reference is only used to fill it here.
    TCRC_COM_02_CASAMENTO_REL& r = *CRC_COM_CASAMENTO_RELIGIOSO.New();
    PreencheCasamento(r, p_CARTORIO_RECEBEDOR, p_CARTORIO_REMETENTE, p_NOME_OPERADOR, p_NASC_OU_CASAM,
                      p_NOME_ADOTADO_NOIVO, p_NOME_ADOTADO_NOIVA, p_NOME_NOIVO, p_NOME_NOIVA, p_NOME_MAE_NOIVO,
                      p_NOME_PAI_NOIVO, p_NUM_FOLHA_ATO, p_NUM_REG_ATO, p_NUM_LIVRO_ANOTADO, p_NUM_FOLHA_ANOTADO,
                      p_NUM_REG_ANOTADO, p_SEXO, p_OBSERVACAO, p_DATA_NASC_OU_CASAM, p_DATA_CASAMENTO);
    r.NUM_LIVRO_ATO = p_NUM_LIVRO_ATO;
    r.DATA_RELIGIOSO = DataCRC(p_DATA_RELIGIOSO);
}

void TCRC_COMUNICACAO::AdicionaRegistroCOMUNICACAO_CASAM_CIVIL(
    const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
    const QString& p_NASC_OU_CASAM, const QString& p_NOME_ADOTADO_NOIVO, const QString& p_NOME_ADOTADO_NOIVA,
    const QString& p_NOME_NOIVO, const QString& p_NOME_NOIVA, const QString& p_NOME_MAE_NOIVO,
    const QString& p_NOME_PAI_NOIVO, const QString& p_NUM_LIVRO_ATO, const QString& p_COMPL_LIVRO,
    const QString& p_NUM_FOLHA_ATO, const QString& p_NUM_REG_ATO, const QString& p_NUM_LIVRO_ANOTADO,
    const QString& p_NUM_FOLHA_ANOTADO, const QString& p_NUM_REG_ANOTADO, const QString& p_SEXO,
    const QString& p_OBSERVACAO, const QString& p_CARTORIO_OBITO, const QString& p_CIDADE_CARTORIO,
    const QString& p_ESTADO_CARTORIO, const QString& p_NUM_LIVRO_OBITO, const QString& p_NUM_FOLHA_OBITO,
    const QString& p_NUM_REG_OBITO, TDateTime p_DATA_OBITO, TDateTime p_DATA_NASC_OU_CASAM,
    TDateTime p_DATA_CASAMENTO)
{
    // The dates come in another order than in the religious adder: the death's first, then birth
    // or marriage, then the wedding. All are TDateTime, so the compiler does not notice a swap.
    TCRC_COM_03_CASAMENTO_CIVIL& r = *CRC_COM_CASAMENTO_CIVIL.New();
    PreencheCasamento(r, p_CARTORIO_RECEBEDOR, p_CARTORIO_REMETENTE, p_NOME_OPERADOR, p_NASC_OU_CASAM,
                      p_NOME_ADOTADO_NOIVO, p_NOME_ADOTADO_NOIVA, p_NOME_NOIVO, p_NOME_NOIVA, p_NOME_MAE_NOIVO,
                      p_NOME_PAI_NOIVO, p_NUM_FOLHA_ATO, p_NUM_REG_ATO, p_NUM_LIVRO_ANOTADO, p_NUM_FOLHA_ANOTADO,
                      p_NUM_REG_ANOTADO, p_SEXO, p_OBSERVACAO, p_DATA_NASC_OU_CASAM, p_DATA_CASAMENTO);
    // Joined with nothing between: book "12" and complement "A" give "12A". Campos() allows 7
    // characters for the two together, so a longer text loses its end.
    r.NUM_LIVRO_ATO = p_NUM_LIVRO_ATO + p_COMPL_LIVRO;
    r.DATA_OBITO = DataCRC(p_DATA_OBITO);
    r.CARTORIO_OBITO = p_CARTORIO_OBITO;
    // City and state arrive under CARTORIO names and go to the OBITO fields that Campos() writes.
    r.CIDADE_OBITO = p_CIDADE_CARTORIO;
    r.ESTADO_OBITO = p_ESTADO_CARTORIO;
    r.NUM_LIVRO_OBITO = p_NUM_LIVRO_OBITO;
    r.NUM_FOLHA_OBITO = p_NUM_FOLHA_OBITO;
    r.NUM_REG_OBITO = p_NUM_REG_OBITO;
}

void TCRC_COMUNICACAO::AdicionaRegistroCOMUNICACAO_OBITO(
    const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
    const QString& p_NASC_OU_CASAM, const QString& p_NOME_MARIDO_OU_ESPOSA, const QString& p_MUNICIPIO_FALECIMENTO,
    const QString& p_NOME_FALECIDO, const QString& p_NOME_MAE_FALECIDO, const QString& p_NOME_PAI_FALECIDO,
    const QString& p_NUM_LIVRO_ATO, const QString& p_NUM_FOLHA_ATO, const QString& p_NUM_REG_ATO,
    const QString& p_NUM_LIVRO_ANOTADO, const QString& p_NUM_FOLHA_ANOTADO, const QString& p_NUM_REG_ANOTADO,
    const QString& p_SEXO, const QString& p_OBSERVACAO, TDateTime p_DATA_OBITO, TDateTime p_DATA_NASC_OU_CASAM,
    TDateTime p_DATA_REG_OBITO)
{
    // This record has one spouse field and the deceased's parents in place of the bride and groom,
    // so it is filled here and not through PreencheCasamento. A field added to the struct needs a
    // line here and an entry in Campos().
    TCRC_COM_04_OBITO& r = *CRC_COM_OBITO.New();
    r.CARTORIO_RECEBEDOR = p_CARTORIO_RECEBEDOR;
    r.CARTORIO_REMETENTE = p_CARTORIO_REMETENTE;
    r.NOME_OPERADOR = p_NOME_OPERADOR;
    r.NASC_OU_CASAM = p_NASC_OU_CASAM;
    r.DATA_NASC_OU_CASAM = DataCRC(p_DATA_NASC_OU_CASAM);
    r.NOME_MARIDO_OU_ESPOSA = p_NOME_MARIDO_OU_ESPOSA;
    r.DATA_OBITO = DataCRC(p_DATA_OBITO);
    r.DATA_REG_OBITO = DataCRC(p_DATA_REG_OBITO);
    r.MUNICIPIO_FALECIMENTO = p_MUNICIPIO_FALECIMENTO;
    r.NOME_FALECIDO = p_NOME_FALECIDO;
    r.NOME_MAE_FALECIDO = p_NOME_MAE_FALECIDO;
    r.NOME_PAI_FALECIDO = p_NOME_PAI_FALECIDO;
    r.NUM_FOLHA_ANOTADO = p_NUM_FOLHA_ANOTADO;
    r.NUM_FOLHA_ATO = p_NUM_FOLHA_ATO;
    r.NUM_LIVRO_ANOTADO = p_NUM_LIVRO_ANOTADO;
    r.NUM_LIVRO_ATO = p_NUM_LIVRO_ATO;
    r.NUM_REG_ANOTADO = p_NUM_REG_ANOTADO;
    r.NUM_REG_ATO = p_NUM_REG_ATO;
    r.SEXO = p_SEXO;
    r.OBSERVACAO = p_OBSERVACAO;
}

QString TCRC_COMUNICACAO::NomeArquivo(TDateTime p_Inicio, TDateTime p_Final)
{
    // Underscores replace the slashes of DataCRC, which a file name cannot hold. There is no
    // empty-date case here, so both ends of the period must be real dates.
    const auto data = [](TDateTime d) { return d.Data().toString(QStringLiteral("dd_MM_yyyy")); };
    return QStringLiteral("CRC_COMUNICACAO_") + data(p_Inicio) + QStringLiteral("_A_") + data(p_Final) +
           QStringLiteral(".txt");
}

QString TCRC_COMUNICACAO::PastaTransmitir() const
{
    // GeraArquivoComunicacao creates these same three levels from its own list of names; change
    // both together, or the file is aimed at a folder nobody made.
    return PASTA + QStringLiteral("CRC/COMUNICACAO/A_TRANSMITIR/");
}

QString TCRC_COMUNICACAO::MontaLinha(const QString& p_Tipo, const TCamposLinhaCRC& p_Campos)
{
    QString linha = p_Tipo + QLatin1Char(';');
    // Cleaning comes before cutting, so removed marks take up none of the width. Type "2" with
    // "A;B" at 15, an empty value at 10 and "Maria Silva" at 6 gives "2;AB;;Maria;*": the cut
    // leaves "Maria " and the trim drops the blank.
    for (const auto& [valor, largura] : p_Campos)
        linha += CortaEApara(RemoveSeparadoresCRC(valor), largura) + QLatin1Char(';');
    return linha + QLatin1Char('*');
}

bool TCRC_COMUNICACAO::GeraArquivoComunicacao(const QString& p_NomeArquivo)
{
    m_Erro.clear();
    // Set before anything can fail, so CaminhoArquivo() names the intended file even after a false
    // return; only true means that it was written.
    m_CaminhoArquivo = PastaTransmitir() + p_NomeArquivo;
    QString pasta = PASTA;
    for (const char* nivel : {"CRC", "COMUNICACAO", "A_TRANSMITIR"}) {
        // CriaPasta gets each level without a trailing slash, which is added afterwards for the
        // next one. The error therefore names the exact level that failed.
        pasta += QLatin1String(nivel);
        if (!CriaPasta(pasta)) {
            m_Erro = QStringLiteral("A pasta ") + pasta + QStringLiteral(" não pôde ser criada.");
            return false;
        }
        pasta += QLatin1Char('/');
    }
    // The whole text is built in memory before the file is opened. With the three lists empty it
    // stays empty, and an empty file is still written and reported as success.
    QString texto;
    for (int i = 0; i < CRC_COM_CASAMENTO_RELIGIOSO.Count(); ++i) {
        const auto* r = CRC_COM_CASAMENTO_RELIGIOSO.GetItem(i);
        texto += MontaLinha(r->TIPO_COMUNICACAO, r->Campos()) + QStringLiteral("\r\n");
    }
    for (int i = 0; i < CRC_COM_CASAMENTO_CIVIL.Count(); ++i) {
        const auto* r = CRC_COM_CASAMENTO_CIVIL.GetItem(i);
        texto += MontaLinha(r->TIPO_COMUNICACAO, r->Campos()) + QStringLiteral("\r\n");
    }
    for (int i = 0; i < CRC_COM_OBITO.Count(); ++i) {
        const auto* r = CRC_COM_OBITO.GetItem(i);
        texto += MontaLinha(r->TIPO_COMUNICACAO, r->Campos()) + QStringLiteral("\r\n");
    }
    // One byte per character in this encoding, so a field cut to 7 characters also takes at most 7
    // bytes in the file.
    QStringEncoder ansi("windows-1252");
    const QByteArray bytes = ansi.encode(texto);
    // Put in place only when whole: the CRC never finds half a file to send.
    QSaveFile arquivo(m_CaminhoArquivo);
    // The order matters: commit() runs only after a full write, and it is what replaces the older
    // file. A failure at an earlier step leaves that file as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
        // Read before cancelling, so that the message is about the step that failed.
        m_Erro = arquivo.errorString();
        arquivo.cancelWriting();
        return false;
    }
    return true;
}

QString TCRC_COMUNICACAO::TextoConversaoUniaoEstavel(TDateTime p_DataProlatada, const QString& p_NomeJuiz,
                                                     const QString& p_VaraJuiz, TDateTime p_DataJulgado,
                                                     const QString& p_NumeroAutos, int p_DiaInicio, int p_MesInicio,
                                                     int p_AnoInicio, const QString& p_Observacao)
{
    // The result is meant for OBSERVACAO, which is cut to 500 characters in the line. The caller's
    // own note comes last, so it is the first part lost when the text is too long.
    QString t = QStringLiteral("Registro da Conversão da União Estável em Casamento conforme sentença proferida ");
    // Without a date the whole clause goes, its "em" included, and the sentence still reads on;
    // the date of final judgment below works the same way.
    if (p_DataProlatada.Valor() > 0)
        t += QStringLiteral("em ") + DataCRC(p_DataProlatada) + QStringLiteral(", ");
    t += QStringLiteral(" pelo Dr. ") + Apara(p_NomeJuiz) + QStringLiteral(", MM. Juiz de Direito da ") + p_VaraJuiz;
    if (p_DataJulgado.Valor() > 0)
        t += QStringLiteral(", que transitou em julgado em ") + DataCRC(p_DataJulgado);
    t += QStringLiteral(", extraída dos autos nº ") + p_NumeroAutos +
         QStringLiteral(" de Procedimento do Juizado Especial Cível. ");
    QString inicio;
    // Puts " de " only between parts that are present, so the start may be known in part: day 5
    // and year 2010 without a month give "5 de 2010", and the year alone gives "2010".
    const auto junta = [&inicio](const QString& p_Parte) {
        if (!inicio.isEmpty())
            inicio += QStringLiteral(" de ");
        inicio += p_Parte;
    };
    if (p_DiaInicio > 0)
        junta(QString::number(p_DiaInicio));
    // Zero means an unknown month, and the check also keeps it from reaching RetornaNomeMes.
    if (p_MesInicio > 0)
        junta(RetornaNomeMes(p_MesInicio));
    if (p_AnoInicio > 0)
        junta(QString::number(p_AnoInicio));
    // With day, month and year all unknown, the sentence about the start is left out.
    if (!inicio.isEmpty())
        t += QStringLiteral(" União Estável iniciada em ") + inicio + QStringLiteral(". ");
    return t + Apara(p_Observacao);
}
