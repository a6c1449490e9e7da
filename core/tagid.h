#pragma once

#include <QString>

// An animal's tag ID as a person types it or a table shows it, and the key
// the history knows the animal by.
//
// FDX-B and Trovan tags carry a country code and a national number: typed as
// "999 000000123456", "999000000123456", "999-000000123456" or, as the
// tables show them in hex, "3e7.00000001e240". FDX-A tags carry a ten-digit
// hex code, shown as the scanner sent it ("0123456789", "73C7DE5EA6").
struct TagId {
    enum class Kind { None, Numbered, FdxA };

    Kind kind = Kind::None;
    quint32 country = 0;  // Numbered: up to 16 bits
    quint64 national = 0; // Numbered: up to 40 bits, as typed (a temperature tag's with its byte)
    QString code;         // FdxA: the ten characters, lowercase

    bool isValid() const { return kind != Kind::None; }

    // The animal's key as the history keeps it (a scan's idDec): country and
    // national number in decimal, 3 + 12 digits; an FDX-A code in lowercase.
    QString key() const;
    // The same digits in hex (a scan's idHex).
    QString hexKey() const;
    // As the tables show it in decimal: "999 000000123456"; an FDX-A code in
    // capitals.
    QString text() const;

    // Reads typed text. Blanks (also non-breaking ones) around and between
    // the digits do not matter. On failure the result is not valid and
    // *problem says why, naming the text.
    static TagId parse(const QString &typed, QString *problem = nullptr);
    // The animal of a 28-character tag record: its ID without a temperature
    // tag's temperature byte.
    static TagId fromRecord(const QString &record);

    bool operator==(const TagId &o) const
    {
        return kind == o.kind && country == o.country && national == o.national && code == o.code;
    }
};

// The national number of a tag without its temperature byte: type code 2
// carries the temperature in the top byte of the 40-bit field.
quint64 animalNationalId(int typeCode, quint64 national);
