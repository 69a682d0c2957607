#pragma once
// The mapping attributes of the business classes: plain immutable
// descriptions of a class's table and of each of its properties (column,
// generator, detail list, ...). A business class attaches them with the
// declarations of MapaClasse.h; the SQL factory, TModel and the register
// forms read them.
#include <QString>

class TModel;

// Dataset field types a column can have.
enum TFieldType {
    ftUnknown,
    ftString,
    ftInteger,
    ftDate,
    ftTime,
    ftDateTime,
    ftCurrency,
    ftMemo,
    ftBoolean,
    ftBlob,
    ftTypedBinary,
};

// Font styles of a grid column (a set: combine with |).
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;
// A colour as 0x00BBGGRR; 0 is black.
using TColor = int;
inline constexpr TColor clNavy = 0x800000;

// Base of every mapping attribute.
class TCustomAttribute {
public:
    virtual ~TCustomAttribute() = default;
};

// On the class: the table it maps.
class TTabela : public TCustomAttribute {
public:
    explicit TTabela(const QString& pNome)
        : FNome(pNome)
    {
    }
    const QString& Nome() const { return FNome; }

private:
    QString FNome;
};

// What a column declaration says beyond its name, with the values most
// columns take: a class names only what differs, e.g.
// {.Titulo = "Código", .Chave = true, .TamanhoColunaGrid = 60}.
struct TOpcoesCampo {
    QString Titulo{};
    bool Chave = false;
    int Tamanho = 0;
    bool PodeSerNulo = true;
    bool MostraNoGride = true;
    bool PermiteConsulta = true;
    QString Mascara{};
    bool CampoCalculado = false;
    int TamanhoColunaGrid = 0;
    bool CampoTimeStamp = false;
    QString CampoPesquisa{};
    bool CampoStatus = false;
    QString AlinhamentoGrid = QStringLiteral("E");
    TFieldType TipoCampo = ftString;
    bool CampoFonetico = false;
    TFontStyles GridFontStyle = {};
    TColor GridFontColor = 0;
    bool GridCheckBox = false;
};

// On a property: the column it maps.
class TCampo : public TCustomAttribute {
public:
    TCampo(const QString& pNome, const TOpcoesCampo& p);
    TCampo(const QString& pNome, const QString& pTitulo, bool pChave, int pTamanho, bool pPodeSerNulo,
           bool pMostraNoGride, bool pPermiteConsulta, const QString& pMascara, bool pCampoCalculado,
           int pTamanhoColunaGrid, bool pCampoTimeStamp, const QString& pCampoPesquisa, bool pCampoStatus,
           const QString& pAlinhamentoGrid, TFieldType pTipoCampo, bool pCampoFonetico = false,
           TFontStyles pGridFontStyle = {}, TColor pGridFontColor = 0, bool pGridCheckBox = false);

    const QString& Nome() const { return FNome; }
    const QString& Titulo() const { return FTitulo; }
    bool Chave() const { return FChave; }
    int Tamanho() const { return FTamanho; }
    bool PodeSerNulo() const { return FPodeSerNulo; }
    bool MostraNoGride() const { return FMostraNoGride; }
    bool PermiteConsulta() const { return FPermiteConsulta; }
    const QString& Mascara() const { return FMascara; }
    bool CampoCalculado() const { return FCampoCalculado; }
    int TamanhoColunaGrid() const { return FTamanhoColunaGrid; }
    bool CampoTimeStamp() const { return FCampoTimeStamp; }
    const QString& CampoPesquisa() const { return FCampoPesquisa; }
    bool CampoStatus() const { return FCampoStatus; }
    const QString& AlinhamentoGrid() const { return FAlinhamentoGrid; }
    TFieldType TipoCampo() const { return FTipoCampo; }
    bool CampoFonetico() const { return FCampoFonetico; }
    TFontStyles GridFontStyle() const { return FGridFontStyle; }
    TColor GridFontColor() const { return FGridFontColor; }
    bool GridCheckBox() const { return FGridCheckBox; }

    // Sets the flag property p_Campo + "_IS_NULL" of the object to true when
    // its class maps a column named p_Campo; otherwise nothing happens.
    static void SetCampoRetornouNulo(TModel& p_Objeto, const QString& p_Campo);

private:
    QString FNome;
    QString FTitulo;
    bool FChave;
    int FTamanho;
    bool FPodeSerNulo;
    bool FMostraNoGride;
    bool FPermiteConsulta;
    QString FMascara;
    bool FCampoCalculado;
    int FTamanhoColunaGrid;
    bool FCampoTimeStamp;
    QString FCampoPesquisa;
    bool FCampoStatus;
    QString FAlinhamentoGrid;
    TFieldType FTipoCampo;
    bool FCampoFonetico;
    TFontStyles FGridFontStyle;
    TColor FGridFontColor;
    bool FGridCheckBox;
};

// On a property of a detail class: the column list of " MATCHING (...)".
class TChavePrimaria : public TCustomAttribute {
public:
    explicit TChavePrimaria(const QString& pNome)
        : FNome(pNome)
    {
    }
    const QString& Nome() const { return FNome; }

private:
    QString FNome;
};

// On the key property: the database generator that numbers it.
class TGenerator : public TCustomAttribute {
public:
    explicit TGenerator(const QString& pGenerator)
        : FGenerator(pGenerator)
    {
    }
    const QString& Generator() const { return FGenerator; }

private:
    QString FGenerator;
};

class TAssociation : public TCustomAttribute {
public:
    TAssociation(bool pRequired, const QString& pMappedBy)
        : FRequired(pRequired)
        , FMappedBy(pMappedBy)
    {
    }
    bool Required() const { return FRequired; }
    const QString& MappedBy() const { return FMappedBy; }

private:
    bool FRequired;
    QString FMappedBy;
};

// On a property holding a list of detail business objects.
class TManyValuedAssociation : public TAssociation {
public:
    using TAssociation::TAssociation;
};

// Markers of the two column lists every business object carries
// (TModel::LISTA_NULOS and TModel::LISTA_NAO_NULOS).
class TNullable : public TCustomAttribute {};
class TNotNullable : public TCustomAttribute {};
