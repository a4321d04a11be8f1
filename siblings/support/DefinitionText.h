#pragma once

#include <map>
#include <string>
#include <vector>

// The content of a saved definition: settings, one "KEY=value" a line, then
// an empty line and a free text (a merge's template). Values hold no line
// breaks; lists are values separated by ";".
class DefinitionText {
public:
    static DefinitionText Parse(const std::string& content);
    std::string Format() const;

    // Empty when missing.
    std::string Value(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    std::vector<std::string> List(const std::string& key) const;
    void SetList(const std::string& key, const std::vector<std::string>& items);

    const std::string& Body() const { return body_; }
    void SetBody(const std::string& body) { body_ = body; }

private:
    std::map<std::string, std::string> values_;
    std::string body_;
};
