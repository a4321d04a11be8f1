/*
 * Turns the token stream of a form resource into a tree by recursive descent with one token of
 * lookahead. The constructor loads the first token, Root reads one block through node, and node
 * calls itself for child blocks and property for the rest. Property values go through value, which
 * branches on the kind of the current token and recurses for lists and collections. Errors leave
 * as EResourceError thrown by fail, which ends the parse, so no partial tree is returned.
 */
#include "platform/vcl/ResourceError.h"
#include "platform/vcl/ResourceLexer.h"
#include "platform/vcl/ResourceTree.h"
#include "platform/rtl/SysUtils.h"

namespace {

using Kind = ResourceToken::Kind;

// Components, lists and collections nest no deeper than this: a form
// nests a few levels, and a text nested much deeper is no form but would
// exhaust the stack of each stage that walks the tree.
constexpr int kDeepestNesting = 100;

class Parser {
public:
    Parser(std::string_view source, const std::string& resourceName) : lexer_(source, resourceName) {
        token_ = lexer_.Next();
    }

    ResourceNode Root() {
        ResourceNode root = node();
        if (token_.kind != Kind::End) fail("Text after the end of the resource");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw EResourceError(lexer_.ResourceName(), token_.line, token_.column, problem);
    }

    // Returns the current token and loads the next one. The lexer runs before the exchange, so if
    // it throws, token_ still holds the old token.
    ResourceToken take() { return std::exchange(token_, lexer_.Next()); }

    // Counts one level of nesting while it lives.
    class Nested {
    public:
        // Blocks, lists and collections share this one counter, so a list inside 99 blocks is
        // level 100 and passes, while one more level fails. Sets need no guard because their
        // elements are plain identifiers. The check comes on entry, before the method reads or
        // recurses further.
        explicit Nested(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > kDeepestNesting)
                parser_.fail("Nesting deeper than " + std::to_string(kDeepestNesting) + " levels");
        }
        ~Nested() { --parser_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& parser_;
    };

    void expect(char symbol) {
        if (!token_.Is(symbol)) fail(std::string("'") + symbol + "' expected");
        take();
    }

    bool atKeyword(const char* keyword) const {
        return token_.kind == Kind::Identifier && SameText(token_.text, keyword);
    }

    std::string identifier(const char* what) {
        if (token_.kind != Kind::Identifier) fail(std::string(what) + " expected");
        return take().text;
    }

    bool atNode() const { return atKeyword("object") || atKeyword("inherited") || atKeyword("inline"); }

    // Reads one block, from its opening keyword to the matching end. Keywords match without regard
    // to case, and properties and child blocks may come in any mixture; each group keeps its
    // written order.
    ResourceNode node() {
        const Nested level(*this);
        ResourceNode result;
        result.line = token_.line;
        result.column = token_.column;
        if (atKeyword("inherited")) result.kind = ResourceNode::Kind::Inherited;
        else if (atKeyword("inline")) result.kind = ResourceNode::Kind::Inline;
        else if (!atKeyword("object")) fail("'object', 'inherited' or 'inline' expected");
        take();
        std::string first = identifier("Component name or class");
        // Only the token after the first identifier tells what that identifier was: "object
        // Panel1: TPanel" gives the name Panel1 and the class TPanel, while "object TPanel" gives
        // the class TPanel and an empty name.
        if (token_.Is(':')) {
            take();
            result.name = std::move(first);
            result.className = identifier("Class name");
        } else {
            result.className = std::move(first);
        }
        if (token_.Is('[')) {
            take();
            if (token_.kind != Kind::Integer) fail("Component index expected");
            result.index = static_cast<int>(take().integer);
            expect(']');
        }
        while (!atKeyword("end")) {
            // Without this check a cut-off resource would still fail, but in property(), with a
            // message about a missing property name instead of the missing 'end'.
            if (token_.kind == Kind::End) fail("'end' expected");
            if (atNode()) result.children.push_back(node());
            else result.properties.push_back(property());
        }
        take();
        return result;
    }

    ResourceProperty property() {
        ResourceProperty result;
        result.line = token_.line;
        result.column = token_.column;
        result.name = identifier("Property name");
        expect('=');
        result.value = value();
        return result;
    }

    ResourceValue value() {
        ResourceValue result;
        result.line = token_.line;
        result.column = token_.column;
        switch (token_.kind) {
            case Kind::Integer: result.kind = ResourceValue::Kind::Integer; result.integer = take().integer; break;
            case Kind::Float: result.kind = ResourceValue::Kind::Float; result.number = take().number; break;
            case Kind::Identifier: result.kind = ResourceValue::Kind::Identifier; result.text = take().text; break;
            case Kind::Binary:
                result.kind = ResourceValue::Kind::Binary;
                result.text = take().text;
                // The lexer delivers decoded bytes in the token's text. They move to the bytes
                // field and text is cleared, so a binary value does not also look like a string.
                result.bytes.assign(result.text.begin(), result.text.end());
                result.text.clear();
                break;
            case Kind::String: result.kind = ResourceValue::Kind::String; result.text = joinedString(); break;
            case Kind::Symbol:
                if (token_.Is('[')) return set(result);
                if (token_.Is('(')) return list(result);
                if (token_.Is('<')) return collection(result);
                fail("Property value expected");
            case Kind::End: fail("Property value expected");
        }
        return result;
    }

    // Expects a string as the current token. 'ab' + 'cd' gives abcd, and a '+' with anything but a
    // string after it is an error.
    std::string joinedString() {
        std::string text = take().text;
        while (token_.Is('+')) {
            take();
            if (token_.kind != Kind::String) fail("String expected after '+'");
            text += take().text;
        }
        return text;
    }

    ResourceValue set(ResourceValue& result) {
        result.kind = ResourceValue::Kind::Set;
        take();
        while (!token_.Is(']')) {
            // A comma is required before every element but the first. "[]" gives an empty set, and
            // "[a,]" fails because an identifier must follow the comma. At the end of the input
            // one of the two checks fails, so the loop cannot run on.
            if (!result.list.empty()) expect(',');
            ResourceValue item;
            item.kind = ResourceValue::Kind::Identifier;
            item.line = token_.line;
            item.column = token_.column;
            item.text = identifier("Set element");
            result.list.push_back(std::move(item));
        }
        take();
        return result;
    }

    ResourceValue list(ResourceValue& result) {
        const Nested level(*this);
        result.kind = ResourceValue::Kind::List;
        take();
        // Elements follow each other without separators and may be of any value kind, including
        // further lists.
        while (!token_.Is(')')) {
            if (token_.kind == Kind::End) fail("')' expected");
            result.list.push_back(value());
        }
        take();
        return result;
    }

    ResourceValue collection(ResourceValue& result) {
        const Nested level(*this);
        result.kind = ResourceValue::Kind::Collection;
        take();
        while (!token_.Is('>')) {
            if (!atKeyword("item")) fail("'item' expected");
            take();
            ResourceValue::Item item;
            while (!atKeyword("end")) {
                if (token_.kind == Kind::End) fail("'end' expected");
                ResourceProperty nested = property();
                // The property's own line and column are dropped here. The value keeps the place
                // where it starts, which is what remains for reporting an error inside an item.
                item.properties.emplace_back(std::move(nested.name), std::move(nested.value));
            }
            take();
            result.items.push_back(std::move(item));
        }
        take();
        return result;
    }

    ResourceLexer lexer_;
    // The first token not yet consumed. fail reports its place, so a check has to come before
    // take() for the message to point at the offending token.
    ResourceToken token_;
    int depth_ = 0;
};

}  // namespace

ResourceNode ParseResource(std::string_view source, const std::string& resourceName) {
    return Parser(source, resourceName).Root();
}
