#pragma once
// The texts of the call-back reminders. The economy's message table (GameData) lists them with its
// other texts; they live here, beside the reminders, so the notifications need nothing above them.
namespace NotificationTexts {
constexpr const char* kEvening = "Your revenue is full! Come and claim it!";
constexpr const char* kMidday = "Hi! Remember to come back for your money!";
constexpr const char* kNextLoginGift = "Your $10 is ready! Don't miss it!";
}  // namespace NotificationTexts
