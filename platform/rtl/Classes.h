#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Object.h"

// A list of text lines, as the runtime's string list: each line may carry an
// object reference (not owned), "name=value" lines can be read and written
// by name, and the whole list reads and writes as one text or as comma text.
// Names and IndexOf compare without regard to the case of a-z. An index out
// of range raises EListError.
class TStringList : public TObject {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const;
    std::string& Strings(int index);
    const std::string& operator[](int index) const { return Strings(index); }
    std::string& operator[](int index) { return Strings(index); }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }

    int Add(std::string line);  // returns the new line's index
    int AddObject(std::string line, TObject* object);
    void Insert(int index, std::string line);  // index may be Count()
    void Delete(int index);
    void Clear();
    // Replaces the lines and objects by copies of `other`'s.
    void Assign(const TStringList& other);
    int IndexOf(std::string_view line) const;  // -1 when absent

    TObject* Objects(int index) const;
    void SetObjects(int index, TObject* object);

    // "name=value" lines. Names(i) is the text before the first '=' ("" when
    // the line has none); Values(name) is the text after it on the first line
    // of that name ("" when there is none). Setting a value replaces that
    // line or adds one; setting the empty value deletes the line.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;
    void SetValues(std::string_view name, std::string_view value);

    // Every line followed by CR LF. Reading splits at CR LF, LF or CR; a
    // final line break adds no empty line.
    std::string Text() const;
    void SetText(std::string_view text);

    // The lines as comma text (see CommaText.h).
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // Runs once after each change of the lines or objects made through the
    // list's methods (not through the reference Strings(i) returns).
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void checkIndex(int index, int count) const;
    void changed() const;
    // Replaces every line by those of `lines` with one change.
    void replaceLines(std::vector<std::string> lines);

    std::function<void()> onChange_;

    std::vector<std::string> lines_;
    std::vector<TObject*> objects_;
};
