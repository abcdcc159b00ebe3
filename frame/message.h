#pragma once
// Messages of the bus and the two kinds of receiver: commands (made afresh per message) and views.
#include <any>
#include <string>

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::any& Body() const = 0;
    virtual const std::string& Type() const = 0;
    virtual std::string ToString() const = 0;
};

class Message : public IMessage {
public:
    explicit Message(std::string name, std::any body = {}, std::string type = {})
        : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}
    const std::string& Name() const override { return name_; }
    const std::any& Body() const override { return body_; }
    const std::string& Type() const override { return type_; }
    std::string ToString() const override {
        return "Notification Name: " + name_ +
               "\nBody:" + (body_.has_value() ? body_.type().name() : "null") +
               "\nType:" + (type_.empty() ? "null" : type_);
    }

private:
    std::string name_;
    std::any body_;
    std::string type_;
};

// The message bus's command interface. It lives in its own namespace because the table's
// undoable commands are also called `ICommand`, and one program holds both.
namespace Mvc {
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const IMessage& message) = 0;
};
}  // namespace Mvc

class ControllerCommand : public Mvc::ICommand {
public:
    void Execute(const IMessage&) override {}
};

// A receiver of named messages. A view leaves the controller when it is destroyed.
class IView {
public:
    virtual ~IView();
    virtual void OnMessage(const IMessage&) {}
};
